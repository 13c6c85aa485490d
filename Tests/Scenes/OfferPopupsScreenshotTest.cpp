/*
 * Opens two offer popups over the lobby and compares rendered frames, so a popup that opens but
 * draws nothing fails. One frame of the bare lobby is the baseline for both, and the two popup
 * frames are also compared with each other. The wallet has to hold the offer before the first
 * popup opens, and that popup is closed before the second one opens.
 */
#include <gtest/gtest.h>

#include <any>
#include <string>

#include "Code/Constants/PopupTypes.h"
#include "Code/Core/DataManager.h"
#include "Code/Core/WalletRecords.h"
#include "Code/Core/ZUVManager.h"
#include "Code/Offers/OfferRoulettePopup.h"
#include "Code/Offers/PersonalOfferPopup.h"
#include "Code/UI/Core/PopsManager.h"
#include "Code/UI/Core/UIManager.h"
#include "Engine/Core/DateTime.h"
#include "Engine/Core/GameObject.h"
#include "Engine/UI/Text.h"
#include "Engine/Window/Window.h"
#include "Tests/Scenes/LobbySceneFixture.h"

namespace {

using namespace VEDErire;

class OfferPopupsScreenshotTest : public Tests::LobbySceneFixture {
public:
    OfferPopupsScreenshotTest() : LobbySceneFixture(540, 960) {}
};

// "Personal Offer" with the wallet's first offer, and the offer roulette in both modes, drawn
// off-screen over the lobby: each changes the middle of the screen.
TEST_F(OfferPopupsScreenshotTest, PersonalOfferAndOfferRouletteAreDrawn) {
    PopsManager* pops = ui->popsManager();
    ASSERT_NE(pops, nullptr);
    DataManager* data = ZUVManager::Instance()->GetDataManager();
    ASSERT_NE(data, nullptr);
    Engine::Window& window = Engine::Window::Get();
    run.Steps(30);
    const Engine::Texture2D lobby = window.RenderToTexture();

    // Works on a copy of the current wallet, so only its offers are replaced.
    WalletData wallet = data->GetWalletData();
    WalletData::Payments offer;
    offer.id = "offer-1";
    offer.real = 20;
    offer.bonus = 15;
    // Five hours ahead in UTC, so the offer's end is still to come while the test runs.
    offer.end = Engine::DateTime::UtcNow().AddHours(5).ToUniversalTime().ToRoundTrip();
    wallet.offers = {offer};
    data->SetWalletData(wallet, false);
    pops->OpenPopup(PopupTypes::PERSONAL_OFFER, true, true);
    auto* personal = dynamic_cast<PersonalOfferPopup*>(pops->Current());
    ASSERT_NE(personal, nullptr);
    run.Steps(30);
    // The real amount of 20 reads "$20"; the bonus of 15 is not part of this text.
    EXPECT_EQ(personal->m_realText->text(), "$20");
    const Engine::Texture2D shown = window.RenderToTexture();
    EXPECT_GT(Differing(lobby, shown), 400);

    pops->ForceClose(false);
    run.Steps(30);
    RouletteOffer roulette;
    roulette.type = "DEPOSIT-ROULETTE";
    roulette.id = "roulette-1";
    roulette.depositAmount = 25;
    roulette.rouletteBonusValues = {5, 10, 20, 50, 5, 10, 20, 100};
    pops->OpenPopup(PopupTypes::OFFER_ROULETTE, true, true);
    pops->Populate({std::any(roulette)});
    auto* wheel = dynamic_cast<OfferRoulettePopup*>(pops->Current());
    ASSERT_NE(wheel, nullptr);
    run.Steps(60);
    const Engine::Texture2D offerMode = window.RenderToTexture();
    EXPECT_GT(Differing(lobby, offerMode), 400);
    // Both popups could differ from the lobby and still be the same picture, so this catches a
    // first popup left on screen.
    EXPECT_GT(Differing(shown, offerMode), 100);
}

}  // namespace
