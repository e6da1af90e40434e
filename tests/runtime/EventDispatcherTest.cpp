/*
 * Checks the order in which listeners run and when they stop being called, using the text log or
 * counter that the listeners write to. The first tests register Recorder methods or lambdas on a
 * bare dispatcher and compare the log after each dispatch. The subscription test lets either the
 * source or the subscription die first. The last two build a chain of three sprites, top, mid and
 * leaf, and dispatch at the leaf so that a bubbling event climbs through the parents.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "runtime/EventDispatcher.h"
#include "runtime/Sprite.h"

namespace {

struct Recorder {
    // Borrowed, not owned: the vector must outlive the recorder.
    std::vector<std::string>* log;
    std::string tag;
    void onEvent(rt::Event&) { log->push_back(tag); }
};

}  // namespace

TEST(EventDispatcher, SameMemberListenerAddedTwiceRunsOnce) {
    std::vector<std::string> log;
    Recorder a{&log, "a"};
    rt::EventDispatcher d;
    d.addEventListener("ping", &a, &Recorder::onEvent);
    // The same object and method pair is already registered, so this adds nothing. That is also
    // why a single removal below leaves the list empty.
    d.addEventListener("ping", &a, &Recorder::onEvent);
    rt::Event e("ping");
    d.dispatchEvent(e);
    EXPECT_EQ(log, (std::vector<std::string>{"a"}));
    d.removeEventListener("ping", &a, &Recorder::onEvent);
    EXPECT_FALSE(d.hasEventListener("ping"));
}

TEST(EventDispatcher, TwoObjectsWithTheSameMethodAreDistinctListeners) {
    std::vector<std::string> log;
    Recorder a{&log, "a"}, b{&log, "b"};
    rt::EventDispatcher d;
    d.addEventListener("ping", &a, &Recorder::onEvent);
    d.addEventListener("ping", &b, &Recorder::onEvent);
    d.removeEventListener("ping", &a, &Recorder::onEvent);
    rt::Event e("ping");
    d.dispatchEvent(e);
    EXPECT_EQ(log, (std::vector<std::string>{"b"}));
}

TEST(EventDispatcher, ListFixedForTheDispatch) {
    // Removing a later listener during a dispatch skips it; adding one makes
    // it run from the next dispatch on.
    std::vector<std::string> log;
    rt::EventDispatcher d;
    // Declared ahead of the first listener, which captures it by reference: the real handle is
    // known only once the second listener has been added, and that is still before the dispatch.
    rt::ListenerHandle second = 0;
    bool added = false;
    d.addEventListener("ping", [&](rt::Event&) {
        log.push_back("first");
        d.removeEventListener("ping", second);
        // Adds "late" on the first run only, so that repeated dispatches do not pile up further
        // copies.
        if (!added) {
            added = true;
            d.addEventListener("ping", [&](rt::Event&) { log.push_back("late"); });
        }
    });
    second = d.addEventListener("ping", [&](rt::Event&) { log.push_back("second"); });
    rt::Event e1("ping");
    d.dispatchEvent(e1);
    EXPECT_EQ(log, (std::vector<std::string>{"first"}));
    rt::Event e2("ping");
    d.dispatchEvent(e2);
    EXPECT_EQ(log, (std::vector<std::string>{"first", "first", "late"}));
}

TEST(EventDispatcher, SubscriptionOutlivesEitherSide) {
    int calls = 0;
    // Lives outside the block so that it outlasts the dispatcher it subscribes to.
    rt::Subscription sub;
    {
        rt::EventDispatcher source;
        sub = rt::Subscription(source, "tick", [&](rt::Event&) { ++calls; });
        rt::Event e("tick");
        source.dispatchEvent(e);
        EXPECT_TRUE(sub.active());
    }
    EXPECT_FALSE(sub.active());
    sub.reset();  // the source is gone: nothing to touch

    rt::EventDispatcher source;
    {
        // Leaving the block destroys the subscription and takes its listener off the source, so
        // the dispatch below leaves calls at 1.
        rt::Subscription scoped(source, "tick", [&](rt::Event&) { ++calls; });
    }
    rt::Event e("tick");
    source.dispatchEvent(e);
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(source.hasEventListener("tick"));
}

TEST(EventDispatcher, BubblingOrderAndStopPropagation) {
    auto top = std::make_shared<rt::Sprite>();
    auto mid = std::make_shared<rt::Sprite>();
    auto leaf = std::make_shared<rt::Sprite>();
    top->addChild(mid);
    mid->addChild(leaf);
    std::vector<std::string> log;
    // Builds a listener that logs its name, with a star when the event is at the object it was
    // dispatched on. "leaf*" followed by "mid" thus shows that the target stays the leaf while
    // currentTarget moves up.
    auto record = [&](const char* who) {
        return [&log, who](rt::Event& e) {
            log.push_back(std::string(who) + (e.target() == e.currentTarget() ? "*" : ""));
        };
    };
    leaf->addEventListener("poke", record("leaf"));
    mid->addEventListener("poke", record("mid"));
    top->addEventListener("poke", record("top"));

    rt::Event bubbling("poke", true);
    leaf->dispatchEvent(bubbling);
    EXPECT_EQ(log, (std::vector<std::string>{"leaf*", "mid", "top"}));

    log.clear();
    mid->addEventListener("poke", [](rt::Event& e) { e.stopPropagation(); });
    rt::Event stopped("poke", true);
    leaf->dispatchEvent(stopped);
    // Every listener of the object that stops still runs; its parent does not.
    EXPECT_EQ(log, (std::vector<std::string>{"leaf*", "mid"}));

    log.clear();
    rt::Event flat("poke", false);
    leaf->dispatchEvent(flat);
    EXPECT_EQ(log, (std::vector<std::string>{"leaf*"}));
}

TEST(EventDispatcher, BubbleChainFixedBeforeFirstListener) {
    auto top = std::make_shared<rt::Sprite>();
    auto mid = std::make_shared<rt::Sprite>();
    auto leaf = std::make_shared<rt::Sprite>();
    top->addChild(mid);
    mid->addChild(leaf);
    std::vector<std::string> log;
    // The leaf leaves the tree in its own listener; the event still reaches
    // the ancestors it had when the dispatch began.
    leaf->addEventListener("poke", [&](rt::Event&) {
        log.push_back("leaf");
        mid->removeChild(leaf);
    });
    mid->addEventListener("poke", [&](rt::Event&) { log.push_back("mid"); });
    top->addEventListener("poke", [&](rt::Event&) { log.push_back("top"); });
    rt::Event e("poke", true);
    leaf->dispatchEvent(e);
    EXPECT_EQ(log, (std::vector<std::string>{"leaf", "mid", "top"}));
    // Shows that the removal took effect during the dispatch, although mid and top were still
    // called.
    EXPECT_EQ(leaf->parent(), nullptr);
}
