/*
 * Builds a small tree of sprites and checks that a path of names and child indices, parted by
 * slashes, leads to the right object, and that a path written for an object leads back to it.
 * Paths start beneath the given root, so the root itself is the empty path. Both tests use the
 * same tree, in which two siblings share a name and one has none.
 */
#include "app/DisplayPath.h"

#include <gtest/gtest.h>

#include "runtime/Sprite.h"

namespace {

using app::DisplayPath;

// A name reaches first but cannot tell twin from it, so twin and nameless are addressed by index:
// #1 and #2 under shop.
struct Tree {
    std::shared_ptr<rt::Sprite> root = std::make_shared<rt::Sprite>();
    std::shared_ptr<rt::Sprite> shop = std::make_shared<rt::Sprite>();
    std::shared_ptr<rt::Sprite> first = std::make_shared<rt::Sprite>();
    std::shared_ptr<rt::Sprite> twin = std::make_shared<rt::Sprite>();
    std::shared_ptr<rt::Sprite> nameless = std::make_shared<rt::Sprite>();
    Tree() {
        shop->name = "Shop1";
        first->name = "oStation1";
        twin->name = "oStation1";
        root->addChild(shop);
        shop->addChild(first);
        shop->addChild(twin);
        shop->addChild(nameless);
    }
};

TEST(DisplayPath, ResolvesNamesAndIndices) {
    Tree t;
    std::string error;
    EXPECT_EQ(DisplayPath::resolve(*t.root, "", error), t.root.get());
    EXPECT_EQ(DisplayPath::resolve(*t.root, "Shop1/oStation1", error), t.first.get());
    EXPECT_EQ(DisplayPath::resolve(*t.root, "Shop1/#1", error), t.twin.get());
    EXPECT_EQ(DisplayPath::resolve(*t.root, "#0/#2", error), t.nameless.get());
    // shop's children end at #2, so #3 is past the end. error is cleared each time so that an
    // earlier path's message cannot pass for this one's.
    for (const char* bad : {"Shop2", "Shop1/#3", "Shop1/#x", "Shop1//oStation1", "Shop1/oStation1/deeper", "/"}) {
        error.clear();
        EXPECT_EQ(DisplayPath::resolve(*t.root, bad, error), nullptr) << bad;
        EXPECT_FALSE(error.empty()) << bad;
    }
}

// A written path always finds the same object again.
TEST(DisplayPath, WritesPathsThatResolveBack) {
    Tree t;
    auto outside = std::make_shared<rt::Sprite>();
    std::string path, error;
    for (rt::DisplayObject* o : {static_cast<rt::DisplayObject*>(t.shop.get()), static_cast<rt::DisplayObject*>(t.first.get()),
                                 static_cast<rt::DisplayObject*>(t.twin.get()), static_cast<rt::DisplayObject*>(t.nameless.get())}) {
        ASSERT_TRUE(DisplayPath::pathOf(*t.root, o, path));
        EXPECT_EQ(DisplayPath::resolve(*t.root, path, error), o) << path;
    }
    DisplayPath::pathOf(*t.root, t.twin.get(), path);
    EXPECT_EQ(path, "Shop1/#1");
    EXPECT_TRUE(DisplayPath::pathOf(*t.root, t.root.get(), path));
    EXPECT_EQ(path, "");
    EXPECT_FALSE(DisplayPath::pathOf(*t.root, outside.get(), path));
}

}  // namespace
