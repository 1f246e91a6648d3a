// A component's type name is its class's own name, written nowhere but in the class itself.
#include "EngineFixture.h"
#include "engine/ui/Text.h"

namespace {

class PlainNamed : public engine::Component {};

namespace inner {
class Nested : public engine::Component {};
}  // namespace inner

class Renamed : public engine::Component {
public:
    const char* TypeName() const override { return "SomethingElse"; }
};

}  // namespace

using enginetest::EngineTest;

TEST_F(EngineTest, TypeNamesAreTheClassNamesWithoutNamespaces) {
    engine::GameObject* go = engine::GameObject::Create("Go");
    EXPECT_STREQ(go->AddComponent<PlainNamed>()->TypeName(), "PlainNamed");
    EXPECT_STREQ(go->AddComponent<inner::Nested>()->TypeName(), "Nested");
    EXPECT_STREQ(go->AddComponent<engine::Text>()->TypeName(), "Text");
    EXPECT_STREQ(go->AddComponent<Renamed>()->TypeName(), "SomethingElse");
    // The same class answers with the same text every time.
    EXPECT_EQ(go->GetComponent<PlainNamed>()->TypeName(), go->GetComponent<PlainNamed>()->TypeName());
}
