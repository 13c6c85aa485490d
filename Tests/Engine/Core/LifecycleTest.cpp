/*
 * Pins down the order in which the engine calls component callbacks, and how creating, enabling,
 * moving and destroying objects changes that order. Most tests attach a script component that
 * writes its callbacks to a journal, step frames by hand through a frame runner, and compare the
 * journal with an expected sequence. Hooks on that component change the scene from inside Start,
 * Update or OnDestroy, so the engine has to cope with a change in the middle of a walk. Other
 * tests read the hierarchy directly or count calls in small components. A journal is declared
 * before its runner, because destroying the runner still fires callbacks that write to it.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Scene.h"
#include "Engine/Core/Transform.h"
#include "Tests/Support/FrameRunner.h"

using namespace Engine;

namespace {

// Records every callback as "name:Callback" into a shared journal.
struct Journal {
    std::vector<std::string> lines;
    void Add(const std::string& s) { lines.push_back(s); }
    bool Has(const std::string& s) const { return std::find(lines.begin(), lines.end(), s) != lines.end(); }
    // Position of the first equal line, or -1 when there is none. Since -1 is less than any real
    // position, a "comes before" check proves an order only together with proof that the earlier
    // line exists.
    int IndexOf(const std::string& s) const {
        auto it = std::find(lines.begin(), lines.end(), s);
        return it == lines.end() ? -1 : static_cast<int>(it - lines.begin());
    }
    int Count(const std::string& s) const {
        return static_cast<int>(std::count(lines.begin(), lines.end(), s));
    }
};

// Journals its callbacks and then runs an optional hook, so a test can act at an exact point of
// the frame. FixedUpdate is not overridden, so fixed steps leave no line in the journal.
class Recorder : public Behaviour {
public:
    // The journal is borrowed and is written to from every logged callback, so it must outlive the
    // component. Null is acceptable only for a component that never receives a callback.
    explicit Recorder(Journal* j, std::string tag = "") : journal(j), label(std::move(tag)) {}
    void Awake() override { Log("Awake"); }
    void OnEnable() override { Log("OnEnable"); }
    void Start() override {
        Log("Start");
        // The hook runs after the line is logged, so whatever it sets off is journalled behind
        // "name:Start". An exception from the hook is not caught here and passes on to the engine.
        if (onStart) onStart(*this);
    }
    void Update() override {
        Log("Update");
        if (onUpdate) onUpdate(*this);
    }
    void LateUpdate() override { Log("LateUpdate"); }
    void OnDisable() override { Log("OnDisable"); }
    void OnDestroy() override {
        Log("OnDestroy");
        if (onDestroy) onDestroy(*this);
    }
    void Log(const std::string& what) {
        // A label takes the place of the object's name, which is otherwise read at each call.
        // OnDestroy logs this way too, so the game object must still be reachable while that
        // callback runs.
        journal->Add((label.empty() ? gameObject()->name() : label) + ":" + what);
    }

    Journal* journal;
    std::string label;
    // Hooks are optional and may be set or replaced between frames. An onDestroy hook can also run
    // while the runner is torn down: what it captures by reference must outlive the runner, unless
    // the object is destroyed earlier in the test.
    std::function<void(Recorder&)> onStart;
    std::function<void(Recorder&)> onUpdate;
    std::function<void(Recorder&)> onDestroy;
};

// The new object is an active root, so "name:Awake" and "name:OnEnable" are already in the journal
// on return. Tests that care only about frames clear the journal afterwards.
Recorder* MakeRecorder(Journal& j, const std::string& name) {
    return GameObject::Create(name)->AddComponent<Recorder>(&j);
}

}  // namespace

// Awake and OnEnable are journalled inside AddComponent, before any frame has run. Start waits for
// the first frame and comes once: the second Step adds just Update and LateUpdate.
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
    // Has to come before AddComponent, since a component added to an active object awakes at once.
    go->SetActive(false);
    go->AddComponent<Recorder>(&j);
    run.Step();
    EXPECT_TRUE(j.lines.empty());
    // Activation runs the delayed Awake and OnEnable inside the call, without waiting for a frame.
    // Start is still left to the next Step.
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
    // The flag limits the spawner to one child. Without it the second Step would create another
    // object named "child", and its lines would mix with those being checked.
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
    // A frame without the hook gets both Start calls out of the way, so the journal cleared below
    // holds nothing but the effects of the deactivation.
    run.Step();
    p->onUpdate = [&](Recorder&) { parent->SetActive(false); };
    j.lines.clear();
    run.Step();
    // The child's component was attached after the parent's, so its turn in this Update walk was
    // still to come when the parent went inactive. It loses that turn, and neither object gets
    // LateUpdate. OnDisable reaches the parent first, then the child, both inside SetActive.
    EXPECT_EQ(j.lines, (std::vector<std::string>{"parent:Update", "parent:OnDisable", "child:OnDisable"}));
    EXPECT_FALSE(child->activeInHierarchy());
    // The child's own flag is untouched; it is inactive only through its parent. That is why
    // activating the parent alone brings it back below, with OnEnable but no second Awake.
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
    // A Ref turns null once its object is destroyed. The raw pointers b and bChild do not, so
    // after the next Step only the Refs may be asked about these objects.
    Ref<GameObject> refB(b), refChild(bChild);
    // This hook stays in place for the last Step as well, when b no longer exists. Testing the Ref
    // first keeps it from asking for a second destroy.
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
    // The component is enabled when it is added, so OnEnable has already run and OnDisable follows
    // here at once. The frame after that adds neither Start nor Update.
    r->SetEnabled(false);
    run.Step();
    EXPECT_EQ(j.lines, (std::vector<std::string>{"a:Awake", "a:OnEnable", "a:OnDisable"}));
    r->SetEnabled(true);
    run.Step();
    // Start was held back, not lost: it comes in the first frame in which the component is
    // enabled, and Update follows in that same frame.
    EXPECT_EQ(j.Count("a:Start"), 1);
    EXPECT_EQ(j.Count("a:Update"), 1);
}

TEST(Lifecycle, InstantiateAwakesParentBeforeChildrenBeforeReturning) {
    Journal j;  // outlives the runner, whose tear-down still calls OnDisable and OnDestroy
    Tests::FrameRunner run;
    // Body gets its component before the root does, yet the expected order below begins with the
    // root: instantiation awakes by place in the hierarchy, not by the order of attaching. The
    // labels keep the lines independent of object names, as the root of the copy is called
    // "Popup(Clone)".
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
    // Each object gets Awake and OnEnable together before the next one has its turn. There is no
    // line from "hidden": it is inactive, so it does not awake, although Find still reaches it
    // below.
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
    // Destroying a component is deferred like destroying an object, so the Ref still holds until
    // the Step. Only the component goes; its game object stays usable afterwards.
    Destroy(r);
    EXPECT_TRUE(ref);
    run.Step();
    EXPECT_FALSE(ref);
    EXPECT_EQ(go->GetComponent<Recorder>(), nullptr);
    Ref<GameObject> goRef(go);
    // Takes effect before the call returns, so no Step is needed for the Ref to turn null.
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
    // The search from a transform follows a path of names below it and does reach inactive
    // objects, unlike the global search by name in the next check.
    EXPECT_EQ(root->transform()->Find("B/Deep"), deep->transform());
    EXPECT_EQ(GameObject::Find("Deep"), nullptr);  // inactive objects are not found by name
    // The global search takes a path starting at a root as well as the bare name of a nested
    // object; both lead to the same A.
    EXPECT_EQ(GameObject::Find("Root/A"), a);
    EXPECT_EQ(GameObject::Find("A"), a);
    EXPECT_EQ(b->transform()->GetSiblingIndex(), 1);
    // B moves from index 1 to 0 and pushes A from 0 to 1.
    b->transform()->SetAsFirstSibling();
    EXPECT_EQ(root->transform()->GetChild(0), b->transform());
    EXPECT_EQ(a->transform()->GetSiblingIndex(), 1);

    // A null journal works here only because "Deep" is inactive: no callback runs, so Log never
    // follows the pointer. Activating this object would break the test.
    auto* r = deep->AddComponent<Recorder>(nullptr);
    // Inactive objects are left out of the component search unless the argument asks for them.
    EXPECT_EQ(root->GetComponentInChildren<Recorder>(), nullptr);
    EXPECT_EQ(root->GetComponentInChildren<Recorder>(true), r);
    // The search upwards begins at the object itself, so it returns Deep's own transform and not
    // that of B.
    EXPECT_EQ(deep->GetComponentInParent<Transform>(true), deep->transform());
}

TEST(Lifecycle, ReparentKeepsWorldPositionAndRejectsCycles) {
    Tests::FrameRunner run;
    auto* p = GameObject::Create("P");
    p->transform()->SetPosition({10, 0, 0});
    p->transform()->SetLocalScale({2, 2, 2});
    auto* c = GameObject::Create("C");
    c->transform()->SetPosition({14, 4, 0});
    // By default the world position is kept and the local one is worked out anew: x is (14 - 10) /
    // 2 = 2 and y is (4 - 0) / 2 = 2, from the parent's position and scale.
    c->transform()->SetParent(p->transform());
    EXPECT_NEAR(c->transform()->position().x, 14, 1e-4);
    EXPECT_NEAR(c->transform()->localPosition().x, 2, 1e-4);
    EXPECT_NEAR(c->transform()->localPosition().y, 2, 1e-4);
    // With false the local values are kept instead, so the local x of 2 becomes the world x once
    // there is no parent.
    c->transform()->SetParent(nullptr, false);
    EXPECT_NEAR(c->transform()->position().x, 2, 1e-4);
    // P may go below C here, because C is a root and not below P. The same call is refused further
    // down, once C has become a child of P.
    p->transform()->SetParent(c->transform());
    p->transform()->SetParent(nullptr);
    c->transform()->SetParent(p->transform());
    p->transform()->SetParent(c->transform());  // a cycle: refused with an error
    // A refused move leaves the old parent in place, here none.
    EXPECT_EQ(p->transform()->parent(), nullptr);
    EXPECT_TRUE(run.Logged(LogType::Error, "descendant"));
}

namespace {
// The objects have one-letter names, so the result reads as the sibling order, such as "acef". It
// goes through childCount and GetChild, which puts the indexed access to the test as well.
std::string ChildNames(Transform* parent) {
    std::string names;
    for (int i = 0; i < parent->childCount(); ++i) names += parent->GetChild(i)->gameObject()->name();
    return names;
}
// The same for the roots of one scene. Objects moved to another scene or below a parent drop out
// of the string.
std::string RootNames(const Scene& scene) {
    std::string names;
    for (GameObject* root : scene.GetRootGameObjects()) names += root->name();
    return names;
}
}  // namespace

// Moving children leaves the slots they held until the list is next read: each list still reads
// in sibling order, with the right indices, between moves, after destroys and across frames.
TEST(Lifecycle, MovingChildrenKeepsEveryListInSiblingOrder) {
    Tests::FrameRunner run;
    Transform* a = GameObject::Create("A")->transform();
    Transform* b = GameObject::Create("B")->transform();
    std::vector<Transform*> kids;
    for (char name : std::string("abcdef"))
        kids.push_back(GameObject::Create(std::string(1, name), a)->transform());

    // The vector keeps the order of creation throughout: kids[0] is "a" and kids[5] is "f",
    // wherever they move later.
    kids[1]->SetParent(b);  // from the middle
    kids[3]->SetParent(b);
    EXPECT_EQ(a->Find("b"), nullptr);
    EXPECT_EQ(a->Find("c"), kids[2]);
    // With b and d gone the list is a, c, e, f, so e has index 2. The index is asked for before
    // ChildNames walks the list, so it must be right without that walk.
    EXPECT_EQ(kids[4]->GetSiblingIndex(), 2);
    EXPECT_EQ(ChildNames(a), "acef");
    EXPECT_EQ(ChildNames(b), "bd");
    // Moved children are put at the end of the new parent's list: "bd" becomes "bdf" and then
    // "bdfa", which gives a the index 3.
    kids[5]->SetParent(b);  // the last
    kids[0]->SetParent(b);  // the first
    EXPECT_EQ(ChildNames(a), "ce");
    EXPECT_EQ(ChildNames(b), "bdfa");
    EXPECT_EQ(kids[0]->GetSiblingIndex(), 3);

    // The index is the final position, counted with the moved child taken out: b leaves "bdfa",
    // and from "dfa" it is put in at 2, giving "dfba".
    kids[1]->SetSiblingIndex(2);
    EXPECT_EQ(ChildNames(b), "dfba");
    // Three different changes are made before the lists are read by name again: d goes to the end
    // of "ce", f is marked for destruction, and c leaves for the roots. After the Step this must
    // come out as "ed" and "ba".
    kids[3]->SetParent(a);
    Destroy(kids[5]->gameObject());
    kids[2]->SetParent(nullptr);  // to the roots, beside A and B
    EXPECT_EQ(b->gameObject()->GetComponentsInChildren<Transform>().size(),
              4u);  // B, f (until the frame's end), b, a
    run.Step();
    EXPECT_EQ(ChildNames(a), "ed");
    EXPECT_EQ(ChildNames(b), "ba");
    EXPECT_EQ(kids[0]->GetSiblingIndex(), 1);
    // A root's sibling index counts among the roots: A is 0, B is 1 and c is 2.
    EXPECT_EQ(kids[2]->GetSiblingIndex(), 2);

    // Roots move the same way, to another parent or to the objects that survive loads.
    const Scene& scene = *a->gameObject()->scene();
    // The reference was taken before the moves below. A and B then change scene, so asking A for
    // its scene later would give the other one.
    EXPECT_EQ(RootNames(scene), "ABc");
    a->SetParent(b);
    EXPECT_EQ(RootNames(scene), "Bc");
    // The whole subtree changes scene with B: e, a child of A which is now a child of B, reports
    // B's new scene. Searching from the root by path still works there.
    DontDestroyOnLoad(b->gameObject());
    EXPECT_EQ(RootNames(scene), "c");
    EXPECT_EQ(kids[4]->gameObject()->scene(), b->gameObject()->scene());
    EXPECT_NE(b->gameObject()->scene(), &scene);
    EXPECT_EQ(ChildNames(b), "baA");
    EXPECT_EQ(GameObject::Find("B/A/d"), kids[3]->gameObject());
}

TEST(Lifecycle, ExceptionInUpdateIsLoggedAndTheFrameGoesOn) {
    Journal j;  // outlives the runner, whose tear-down still calls OnDisable and OnDestroy
    Tests::FrameRunner run;
    auto* bad = GameObject::Create("bad")->AddComponent<Recorder>(&j);
    // "bad" is attached first, so the exception is thrown before "good" has had its turn in the
    // same walk.
    bad->onUpdate = [](Recorder&) { throw std::runtime_error("boom"); };
    GameObject::Create("good")->AddComponent<Recorder>(&j);
    run.Step();
    EXPECT_TRUE(j.Has("good:Update"));
    EXPECT_TRUE(run.Logged(LogType::Error, "boom"));
}

// ---------------------------------------------------------------- the frame walks

TEST(Lifecycle, DestroyImmediateDuringUpdateSkipsTheVictimsUpdate) {
    Journal j;  // outlives the runner, whose tear-down still calls OnDisable and OnDestroy
    Tests::FrameRunner run;
    auto* a = MakeRecorder(j, "a");
    auto* b = MakeRecorder(j, "b");
    MakeRecorder(j, "c");
    run.Step();
    Ref<GameObject> victim(b->gameObject());
    // b stands between a and c in the walk and is destroyed just before its turn. The walk has to
    // pass over the gap and still reach c.
    a->onUpdate = [&](Recorder&) { DestroyImmediate(victim.Get()); };
    j.lines.clear();
    run.Step();
    // b's OnDisable and OnDestroy lie between the Updates of a and c, since DestroyImmediate runs
    // both callbacks before it returns.
    EXPECT_EQ(j.lines, (std::vector<std::string>{"a:Update", "b:OnDisable", "b:OnDestroy", "c:Update",
                                                 "a:LateUpdate", "c:LateUpdate"}));
}

TEST(Lifecycle, DisablingDuringUpdateSkipsTheRestOfTheFrameUnlessEnabledAgain) {
    Journal j;  // outlives the runner, whose tear-down still calls OnDisable and OnDestroy
    Tests::FrameRunner run;
    auto* a = MakeRecorder(j, "a");
    auto* off = MakeRecorder(j, "off");
    auto* toggled = MakeRecorder(j, "toggled");
    run.Step();
    bool once = false;
    a->onUpdate = [&](Recorder&) {
        // std::exchange returns the old value: false on the first call, which goes on, and true on
        // later ones, which stop here.
        if (std::exchange(once, true)) return;
        off->SetEnabled(false);
        toggled->SetEnabled(false);
        toggled->SetEnabled(true);
    };
    j.lines.clear();
    run.Step();
    // What counts is the state when a component's turn comes. "off" is disabled by then and misses
    // both Update and LateUpdate; "toggled" was switched off and on again within the hook and
    // keeps its turn in this very frame.
    EXPECT_EQ(j.lines,
              (std::vector<std::string>{"a:Update", "off:OnDisable", "toggled:OnDisable", "toggled:OnEnable",
                                        "toggled:Update", "a:LateUpdate", "toggled:LateUpdate"}));
    off->SetEnabled(true);
    j.lines.clear();
    run.Step();
    // "off" is back in its old place between a and toggled, not at the end of the walk.
    EXPECT_EQ(j.lines, (std::vector<std::string>{"a:Update", "off:Update", "toggled:Update", "a:LateUpdate",
                                                 "off:LateUpdate", "toggled:LateUpdate"}));
    EXPECT_EQ(j.Count("off:Start"), 0);  // it started in the first frame, once
}

TEST(Lifecycle, ComponentAddedDuringUpdateAndDestroyedBeforeTheNextFrameNeverStarts) {
    // Each way of destroying gets a fresh journal and runner, and the trace names the way that
    // failed.
    for (bool immediate : {false, true}) {
        SCOPED_TRACE(immediate ? "DestroyImmediate" : "Destroy");
        Journal j;  // outlives the runner, whose tear-down still calls OnDisable and OnDestroy
        Tests::FrameRunner run;
        auto* spawner = MakeRecorder(j, "spawner");
        bool spawned = false;
        spawner->onUpdate = [&](Recorder&) {
            if (std::exchange(spawned, true)) return;
            GameObject* made = MakeRecorder(j, "made")->gameObject();
            if (immediate)
                DestroyImmediate(made);
            else
                Destroy(made);
        };
        // The first frame creates and destroys the object. The two others would bring to light a
        // start still pending for the component that is gone.
        run.Steps(3);
        EXPECT_EQ(j.Count("made:Awake"), 1);
        EXPECT_EQ(j.Count("made:OnDestroy"), 1);
        EXPECT_FALSE(j.Has("made:Start"));
        EXPECT_FALSE(j.Has("made:Update"));
        EXPECT_FALSE(j.Has("made:LateUpdate"));
    }
}

TEST(Lifecycle, StartAndUpdateFollowAttachOrderWhateverTheOrderOfOnEnable) {
    Journal j;  // outlives the runner, whose tear-down still calls OnDisable and OnDestroy
    Tests::FrameRunner run;
    auto* late = GameObject::Create("late");
    late->SetActive(false);
    // SetActive(false) came first, so attaching this component logs nothing yet but already fixes
    // its place in the walks.
    late->AddComponent<Recorder>(&j);  // attached first, enabled last
    MakeRecorder(j, "early");
    late->SetActive(true);
    // OnEnable ran for "early" first, while every frame callback below runs for "late" first.
    EXPECT_LT(j.IndexOf("early:OnEnable"), j.IndexOf("late:OnEnable"));
    j.lines.clear();
    run.Step();
    EXPECT_EQ(j.lines, (std::vector<std::string>{"late:Start", "early:Start", "late:Update", "early:Update",
                                                 "late:LateUpdate", "early:LateUpdate"}));
}

TEST(Lifecycle, ComponentActivatedByAStartStartsInThatPassOnlyWhenAttachedAfterIt) {
    Journal j;  // outlives the runner, whose tear-down still calls OnDisable and OnDestroy
    Tests::FrameRunner run;
    // Makes an object whose component is attached but not awake, and returns the object so that a
    // test can activate it later.
    auto inactive = [&j](const std::string& name) {
        auto* go = GameObject::Create(name);
        go->SetActive(false);
        go->AddComponent<Recorder>(&j);
        return go;
    };
    GameObject* before = inactive("before");
    auto* activator = MakeRecorder(j, "activator");
    MakeRecorder(j, "next");
    GameObject* after = inactive("after");
    MakeRecorder(j, "last");
    activator->onStart = [&](Recorder&) {
        before->SetActive(true);
        after->SetActive(true);
    };
    j.lines.clear();
    run.Step();  // no fixed step in the first frame: one start pass
    // The attach order is before, activator, next, after, last. When the activator's Start enables
    // both objects, the walk stands at the second place: "after" lies ahead and is still reached,
    // "before" lies behind. Without its Start, "before" gets no Update or LateUpdate in this frame
    // either.
    EXPECT_EQ(j.lines, (std::vector<std::string>{"activator:Start", "before:Awake", "before:OnEnable",
                                                 "after:Awake", "after:OnEnable", "next:Start", "after:Start",
                                                 "last:Start", "activator:Update", "next:Update",
                                                 "after:Update", "last:Update", "activator:LateUpdate",
                                                 "next:LateUpdate", "after:LateUpdate", "last:LateUpdate"}));
    j.lines.clear();
    run.Step();  // "before" was passed over: it starts at the next pass, before its first Update
    EXPECT_EQ(j.IndexOf("before:Start"), 0);
    EXPECT_EQ(j.Count("before:Start"), 1);
    EXPECT_EQ(j.IndexOf("before:Update"), 1);
}

TEST(Lifecycle, UpdateOrderStaysCreationOrderAcrossDestructionsAndToggles) {
    Journal j;  // outlives the runner, whose tear-down still calls OnDisable and OnDestroy
    Tests::FrameRunner run;
    std::vector<Recorder*> r;
    for (int i = 0; i < 12; ++i) r.push_back(MakeRecorder(j, "o" + std::to_string(i)));
    run.Step();
    // Removes six of twelve and leaves o0, o2, o5, o6, o9 and o11. The indices are those of the
    // vector, whose pointers to destroyed components are not used again.
    for (int i : {1, 3, 4, 7, 8, 10}) Destroy(r[static_cast<std::size_t>(i)]->gameObject());
    run.Step();  // half the list is gone: the walks are compacted at the destroy step
    MakeRecorder(j, "o12");
    MakeRecorder(j, "o13");
    // o5 sits out one frame while the new objects start, and is then enabled again. It must return
    // to its place after o2, not behind o13.
    r[5]->SetEnabled(false);
    run.Step();
    r[5]->SetEnabled(true);
    r[9]->SetEnabled(false);
    j.lines.clear();
    run.Step();
    std::vector<std::string> updates;
    // Keeps the names from the Update lines: "o5:Update" gives "o5". The colon in the suffix keeps
    // out "o5:LateUpdate", which also ends in "Update".
    for (auto& line : j.lines)
        if (line.ends_with(":Update")) updates.push_back(line.substr(0, line.find(':')));
    // o9 is missing because it was disabled before this frame; o12 and o13 follow the older
    // objects.
    EXPECT_EQ(updates, (std::vector<std::string>{"o0", "o2", "o5", "o6", "o11", "o12", "o13"}));
}

TEST(Lifecycle, CallbacksOfABatchDestroySeeTheHierarchyAsIfEachWentAtOnce) {
    Journal j;  // outlives the runner, whose tear-down still calls OnDisable and OnDestroy
    Tests::FrameRunner run;
    auto* parent = GameObject::Create("parent");
    std::vector<std::string> seen;
    for (int i = 0; i < 4; ++i) {
        auto* child = GameObject::Create("c" + std::to_string(i), parent->transform());
        // Reads the parent's list while the child is being destroyed. GetChild(0) needs at least
        // one child, which holds because the object still counts itself during its own OnDestroy.
        child->AddComponent<Recorder>(&j)->onDestroy = [&seen, parent](Recorder& self) {
            Transform* t = parent->transform();
            seen.push_back(self.gameObject()->name() + " sees " + std::to_string(t->childCount()) + " from " +
                           t->GetChild(0)->gameObject()->name());
        };
    }
    std::vector<GameObject*> roots;
    for (int i = 0; i < 3; ++i) {
        roots.push_back(GameObject::Create("r" + std::to_string(i)));
        roots.back()->AddComponent<Recorder>(&j)->onDestroy = [&seen](Recorder& self) {
            seen.push_back(self.gameObject()->name() + " sees " +
                           std::to_string(self.gameObject()->scene()->rootCount()) + " roots");
        };
    }
    run.Step();
    // Destroy leaves the list as it is until the Step, so index i reaches four different children.
    // If the list shrank at once, this loop would skip some and run past the end.
    for (int i = 0; i < 4; ++i) Destroy(parent->transform()->GetChild(i)->gameObject());
    for (GameObject* root : roots) Destroy(root);
    run.Step();
    // Every callback still sees its own object but none of those before it: c0 counts 4 children,
    // c1 counts 3. The roots begin at 4 because "parent" is a root beside r0, r1 and r2.
    EXPECT_EQ(seen, (std::vector<std::string>{"c0 sees 4 from c0", "c1 sees 3 from c1", "c2 sees 2 from c2",
                                              "c3 sees 1 from c3", "r0 sees 4 roots", "r1 sees 3 roots",
                                              "r2 sees 2 roots"}));
    EXPECT_EQ(parent->transform()->childCount(), 0);
    EXPECT_EQ(parent->scene()->rootCount(), 1);

    auto* destroyed = GameObject::Create("destroyed", parent->transform());
    auto* remaining = GameObject::Create("remaining", parent->transform());
    DestroyImmediate(destroyed);
    EXPECT_EQ(parent->transform()->childCount(), 1);  // at once, outside the destroy step
    // "remaining" was created at index 1 and moves up to 0 when its sibling goes.
    EXPECT_EQ(remaining->transform()->GetSiblingIndex(), 0);
}

TEST(Lifecycle, ExceptionAfterAScriptDestroyedItsOwnObjectIsLoggedAndTheFrameGoesOn) {
    for (bool inStart : {true, false}) {
        SCOPED_TRACE(inStart ? "Start" : "Update");
        Journal j;  // outlives the runner, whose tear-down still calls OnDisable and OnDestroy
        Tests::FrameRunner run;
        auto* bad = MakeRecorder(j, "bad");
        MakeRecorder(j, "good");
        // When the exception leaves the hook, the component that threw it no longer exists, so the
        // engine must neither touch it nor read its name for the message.
        auto selfDestroy = [](Recorder& self) {
            DestroyImmediate(self.gameObject());
            throw std::runtime_error("boom after destroy");
        };
        if (inStart) {
            // Set before the first frame, while Start is still pending. The other branch runs a
            // frame first, so that the hook fires in an Update after Start is done.
            bad->onStart = selfDestroy;
        } else {
            run.Step();
            bad->onUpdate = selfDestroy;
        }
        j.lines.clear();
        run.Step();
        EXPECT_TRUE(j.Has("good:Update"));
        EXPECT_TRUE(j.Has("good:LateUpdate"));
        // The message speaks of "a destroyed object" and not of "bad", since no object is left to
        // ask for a name.
        EXPECT_TRUE(run.Logged(LogType::Error, "Exception in a destroyed object: boom after destroy"));
    }
}

namespace {

// Throws in one frame callback when asked to; counts every frame callback.
struct PhaseThrower : Behaviour {
    // Empty means never throw, as no phase name is empty.
    std::string throwIn;
    int fixed = 0, updates = 0, lates = 0;
    void FixedUpdate() override { Count("FixedUpdate", fixed); }
    void Update() override { Count("Update", updates); }
    void LateUpdate() override { Count("LateUpdate", lates); }
    void Count(const char* phase, int& counter) {
        // Counted before the throw, so a call that throws is included in the totals.
        ++counter;
        if (throwIn == phase) throw std::runtime_error(std::string("thrown in ") + phase);
    }
};

// Frame callbacks declared in a base between the script and Behaviour, or privately.
struct UpdatingBase : Behaviour {
    int updates = 0, fixed = 0;
    void Update() override { ++updates; }
    void FixedUpdate() override { ++fixed; }
};
// Has no callback of its own: the engine must find the ones inherited from the class in between.
struct InheritsItsUpdate : UpdatingBase {};
class PrivateLateUpdate : public Behaviour {
public:
    int lates = 0;

private:
    // C++ checks access against the class through which a call is made, so a private override can
    // still be reached by a virtual call through a base.
    void LateUpdate() override { ++lates; }
};

}  // namespace

TEST(Lifecycle, ExceptionInAnyFrameCallbackSkipsOnlyThatCall) {
    for (std::string phase : {"FixedUpdate", "Update", "LateUpdate"}) {
        SCOPED_TRACE(phase);
        Tests::FrameRunner run;
        auto* first = GameObject::Create("first")->AddComponent<PhaseThrower>();
        auto* second = GameObject::Create("second")->AddComponent<PhaseThrower>();
        first->throwIn = phase;
        // Both throw in the same phase. The second message can be logged only if the walk went on
        // after the first exception.
        second->throwIn = phase;
        run.Steps(3);
        // The number of fixed steps need not equal the number of frames, so the two components are
        // compared with each other and merely required to have had some.
        EXPECT_EQ(second->fixed, first->fixed);
        EXPECT_GT(second->fixed, 0);
        // All three frames count, including the calls that threw: an exception does not switch the
        // component off for later frames, nor cost it the other phases.
        EXPECT_EQ(second->updates, 3);
        EXPECT_EQ(second->lates, 3);
        EXPECT_TRUE(run.Logged(LogType::Error, "'first': thrown in " + phase));
        EXPECT_TRUE(run.Logged(LogType::Error, "'second': thrown in " + phase));
    }
}

TEST(Lifecycle, FrameCallbacksDeclaredInABaseOrPrivatelyAreCalled) {
    Tests::FrameRunner run;
    auto* inherited = GameObject::Create("inherited")->AddComponent<InheritsItsUpdate>();
    auto* hidden = GameObject::Create("hidden")->AddComponent<PrivateLateUpdate>();
    run.Steps(3);
    EXPECT_EQ(inherited->updates, 3);
    EXPECT_GT(inherited->fixed, 0);
    EXPECT_EQ(hidden->lates, 3);
}

TEST(Lifecycle, TearDownDestroysRootsLastFirstWithTheirChildrenAndWhatTheirCallbacksMake) {
    Journal j;
    // Held in an optional so that the test can end the runner itself and then read what the
    // tear-down journalled.
    std::optional<Tests::FrameRunner> run(std::in_place);
    MakeRecorder(j, "a");
    auto* b = MakeRecorder(j, "b");
    GameObject::Create("bChild", b->transform())->AddComponent<Recorder>(&j);
    // Creates a new root while the roots are being destroyed, so the tear-down has to look again
    // for objects that appear on the way.
    b->onDestroy = [&j](Recorder&) { MakeRecorder(j, "madeInOnDestroy"); };
    run->Step();
    j.lines.clear();
    run.reset();
    // b goes before a, as the last root. Its whole tree is disabled first, then OnDestroy runs for
    // the parent and then the child. The object made in b's OnDestroy awakes on the spot, is by
    // then the last root, and so goes before a.
    EXPECT_EQ(j.lines, (std::vector<std::string>{"b:OnDisable", "bChild:OnDisable", "b:OnDestroy",
                                                 "madeInOnDestroy:Awake", "madeInOnDestroy:OnEnable",
                                                 "bChild:OnDestroy", "madeInOnDestroy:OnDisable",
                                                 "madeInOnDestroy:OnDestroy", "a:OnDisable", "a:OnDestroy"}));
}
