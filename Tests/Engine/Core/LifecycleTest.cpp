#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Transform.h"
#include "Tests/Support/FrameRunner.h"

using namespace Engine;

namespace {

// Records every callback as "name:Callback" into a shared journal.
struct Journal {
    std::vector<std::string> lines;
    void Add(const std::string& s) { lines.push_back(s); }
    bool Has(const std::string& s) const { return std::find(lines.begin(), lines.end(), s) != lines.end(); }
    int IndexOf(const std::string& s) const {
        auto it = std::find(lines.begin(), lines.end(), s);
        return it == lines.end() ? -1 : static_cast<int>(it - lines.begin());
    }
    int Count(const std::string& s) const {
        return static_cast<int>(std::count(lines.begin(), lines.end(), s));
    }
};

class Recorder : public Behaviour {
public:
    explicit Recorder(Journal* j, std::string tag = "") : journal(j), label(std::move(tag)) {}
    void Awake() override { Log("Awake"); }
    void OnEnable() override { Log("OnEnable"); }
    void Start() override { Log("Start"); }
    void Update() override {
        Log("Update");
        if (onUpdate) onUpdate(*this);
    }
    void LateUpdate() override { Log("LateUpdate"); }
    void OnDisable() override { Log("OnDisable"); }
    void OnDestroy() override { Log("OnDestroy"); }
    void Log(const std::string& what) {
        journal->Add((label.empty() ? gameObject()->name() : label) + ":" + what);
    }

    Journal* journal;
    std::string label;
    std::function<void(Recorder&)> onUpdate;
};

}  // namespace

TEST(Lifecycle, AwakeAndOnEnableRunAtOnceStartBeforeFirstUpdate) {
    Journal j;  // outlives the runner, whose tear-down still calls OnDisable and OnDestroy
    Tests::FrameRunner run;
    auto* go = GameObject::Create("a");
    go->AddComponent<Recorder>(&j);
    EXPECT_EQ(j.lines, (std::vector<std::string>{"a:Awake", "a:OnEnable"}));
    run.Step();
    run.Step();
    EXPECT_EQ(j.lines, (std::vector<std::string>{"a:Awake", "a:OnEnable", "a:Start", "a:Update",
                                                 "a:LateUpdate", "a:Update", "a:LateUpdate"}));
}

TEST(Lifecycle, ObjectCreatedInactiveAwakesOnFirstActivation) {
    Journal j;  // outlives the runner, whose tear-down still calls OnDisable and OnDestroy
    Tests::FrameRunner run;
    auto* go = GameObject::Create("a");
    go->SetActive(false);
    go->AddComponent<Recorder>(&j);
    run.Step();
    EXPECT_TRUE(j.lines.empty());
    go->SetActive(true);
    EXPECT_EQ(j.lines, (std::vector<std::string>{"a:Awake", "a:OnEnable"}));
    run.Step();
    EXPECT_TRUE(j.Has("a:Start"));
}

TEST(Lifecycle, ComponentCreatedDuringUpdateStartsNextFrame) {
    Journal j;  // outlives the runner, whose tear-down still calls OnDisable and OnDestroy
    Tests::FrameRunner run;
    auto* spawner = GameObject::Create("spawner")->AddComponent<Recorder>(&j);
    bool spawned = false;
    spawner->onUpdate = [&](Recorder&) {
        if (spawned) return;
        spawned = true;
        GameObject::Create("child")->AddComponent<Recorder>(&j);
    };
    run.Step();
    // Awake and OnEnable at creation, in the middle of the spawner's Update; no Start or Update yet.
    EXPECT_TRUE(j.Has("child:Awake"));
    EXPECT_TRUE(j.Has("child:OnEnable"));
    EXPECT_FALSE(j.Has("child:Start"));
    EXPECT_FALSE(j.Has("child:Update"));
    run.Step();
    EXPECT_TRUE(j.Has("child:Start"));
    EXPECT_LT(j.IndexOf("child:Start"), j.IndexOf("child:Update"));
}

TEST(Lifecycle, DeactivationDuringUpdateDisablesChildrenAndStopsTheirUpdates) {
    Journal j;  // outlives the runner, whose tear-down still calls OnDisable and OnDestroy
    Tests::FrameRunner run;
    auto* parent = GameObject::Create("parent");
    auto* child = GameObject::Create("child", parent->transform());
    auto* p = parent->AddComponent<Recorder>(&j);
    child->AddComponent<Recorder>(&j);
    run.Step();
    p->onUpdate = [&](Recorder&) { parent->SetActive(false); };
    j.lines.clear();
    run.Step();
    EXPECT_EQ(j.lines, (std::vector<std::string>{"parent:Update", "parent:OnDisable", "child:OnDisable"}));
    EXPECT_FALSE(child->activeInHierarchy());
    EXPECT_TRUE(child->activeSelf());
    j.lines.clear();
    parent->SetActive(true);
    EXPECT_EQ(j.lines, (std::vector<std::string>{"parent:OnEnable", "child:OnEnable"}));
}

TEST(Lifecycle, DestroyDuringUpdateTakesEffectAtEndOfFrame) {
    Journal j;  // outlives the runner, whose tear-down still calls OnDisable and OnDestroy
    Tests::FrameRunner run;
    auto* a = GameObject::Create("a");
    auto* ra = a->AddComponent<Recorder>(&j);
    auto* b = GameObject::Create("b");
    b->AddComponent<Recorder>(&j);
    auto* bChild = GameObject::Create("bChild", b->transform());
    bChild->AddComponent<Recorder>(&j);
    run.Step();
    Ref<GameObject> refB(b), refChild(bChild);
    ra->onUpdate = [&](Recorder&) {
        if (refB) Destroy(refB.Get());
    };
    j.lines.clear();
    run.Step();
    // b still updated this frame; it goes at the destroy step, after LateUpdate, with its child.
    EXPECT_TRUE(j.Has("b:Update"));
    EXPECT_TRUE(j.Has("b:LateUpdate"));
    EXPECT_LT(j.IndexOf("b:LateUpdate"), j.IndexOf("b:OnDisable"));
    EXPECT_LT(j.IndexOf("b:OnDisable"), j.IndexOf("b:OnDestroy"));
    EXPECT_TRUE(j.Has("bChild:OnDestroy"));
    EXPECT_FALSE(refB);
    EXPECT_FALSE(refChild);
    EXPECT_TRUE(refB == nullptr);
    j.lines.clear();
    run.Step();
    EXPECT_FALSE(j.Has("b:Update"));
}

TEST(Lifecycle, DisabledComponentAwakesButGetsNoOnEnableOrUpdate) {
    Journal j;  // outlives the runner, whose tear-down still calls OnDisable and OnDestroy
    Tests::FrameRunner run;
    auto* go = GameObject::Create("a");
    auto* r = go->AddComponent<Recorder>(&j);
    r->SetEnabled(false);
    run.Step();
    EXPECT_EQ(j.lines, (std::vector<std::string>{"a:Awake", "a:OnEnable", "a:OnDisable"}));
    r->SetEnabled(true);
    run.Step();
    EXPECT_EQ(j.Count("a:Start"), 1);
    EXPECT_EQ(j.Count("a:Update"), 1);
}

TEST(Lifecycle, InstantiateAwakesParentBeforeChildrenBeforeReturning) {
    Journal j;  // outlives the runner, whose tear-down still calls OnDisable and OnDestroy
    Tests::FrameRunner run;
    Template popup("Popup", [&j](GameObject& root) {
        auto* body = GameObject::Create("Body", root.transform());
        body->AddComponent<Recorder>(&j, "body");
        root.AddComponent<Recorder>(&j, "root");
        auto* hidden = GameObject::Create("Hidden", root.transform());
        hidden->SetActive(false);
        hidden->AddComponent<Recorder>(&j, "hidden");
        EXPECT_TRUE(j.lines.empty());  // nothing runs while the template is built
    });
    auto* parent = GameObject::Create("Canvas");
    GameObject* made = Instantiate(popup, parent->transform());
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->name(), "Popup(Clone)");
    EXPECT_EQ(made->transform()->parent(), parent->transform());
    EXPECT_EQ(j.lines,
              (std::vector<std::string>{"root:Awake", "root:OnEnable", "body:Awake", "body:OnEnable"}));
    EXPECT_NE(made->transform()->Find("Hidden"), nullptr);
}

TEST(Lifecycle, DestroyImmediateAndComponentDestroy) {
    Journal j;  // outlives the runner, whose tear-down still calls OnDisable and OnDestroy
    Tests::FrameRunner run;
    auto* go = GameObject::Create("a");
    auto* r = go->AddComponent<Recorder>(&j);
    Ref<Recorder> ref(r);
    Destroy(r);
    EXPECT_TRUE(ref);
    run.Step();
    EXPECT_FALSE(ref);
    EXPECT_EQ(go->GetComponent<Recorder>(), nullptr);
    Ref<GameObject> goRef(go);
    DestroyImmediate(go);
    EXPECT_FALSE(goRef);
}

TEST(Lifecycle, HierarchyFindAndSiblings) {
    Tests::FrameRunner run;
    auto* root = GameObject::Create("Root");
    auto* a = GameObject::Create("A", root->transform());
    auto* b = GameObject::Create("B", root->transform());
    auto* deep = GameObject::Create("Deep", b->transform());
    deep->SetActive(false);
    EXPECT_EQ(root->transform()->Find("B/Deep"), deep->transform());
    EXPECT_EQ(GameObject::Find("Deep"), nullptr);  // inactive objects are not found by name
    EXPECT_EQ(GameObject::Find("Root/A"), a);
    EXPECT_EQ(GameObject::Find("A"), a);
    EXPECT_EQ(b->transform()->GetSiblingIndex(), 1);
    b->transform()->SetAsFirstSibling();
    EXPECT_EQ(root->transform()->GetChild(0), b->transform());
    EXPECT_EQ(a->transform()->GetSiblingIndex(), 1);

    auto* r = deep->AddComponent<Recorder>(nullptr);
    EXPECT_EQ(root->GetComponentInChildren<Recorder>(), nullptr);
    EXPECT_EQ(root->GetComponentInChildren<Recorder>(true), r);
    EXPECT_EQ(deep->GetComponentInParent<Transform>(true), deep->transform());
}

TEST(Lifecycle, ReparentKeepsWorldPositionAndRejectsCycles) {
    Tests::FrameRunner run;
    auto* p = GameObject::Create("P");
    p->transform()->SetPosition({10, 0, 0});
    p->transform()->SetLocalScale({2, 2, 2});
    auto* c = GameObject::Create("C");
    c->transform()->SetPosition({14, 4, 0});
    c->transform()->SetParent(p->transform());
    EXPECT_NEAR(c->transform()->position().x, 14, 1e-4);
    EXPECT_NEAR(c->transform()->localPosition().x, 2, 1e-4);
    EXPECT_NEAR(c->transform()->localPosition().y, 2, 1e-4);
    c->transform()->SetParent(nullptr, false);
    EXPECT_NEAR(c->transform()->position().x, 2, 1e-4);
    p->transform()->SetParent(c->transform());
    p->transform()->SetParent(nullptr);
    c->transform()->SetParent(p->transform());
    p->transform()->SetParent(c->transform());  // a cycle: refused with an error
    EXPECT_EQ(p->transform()->parent(), nullptr);
    EXPECT_TRUE(run.Logged(LogType::Error, "descendant"));
}

TEST(Lifecycle, ExceptionInUpdateIsLoggedAndTheFrameGoesOn) {
    Journal j;  // outlives the runner, whose tear-down still calls OnDisable and OnDestroy
    Tests::FrameRunner run;
    auto* bad = GameObject::Create("bad")->AddComponent<Recorder>(&j);
    bad->onUpdate = [](Recorder&) { throw std::runtime_error("boom"); };
    GameObject::Create("good")->AddComponent<Recorder>(&j);
    run.Step();
    EXPECT_TRUE(j.Has("good:Update"));
    EXPECT_TRUE(run.Logged(LogType::Error, "boom"));
}
