/*
 * Checks how events register, deliver and drop listeners, by letting listeners append characters
 * to one string on the fixture and comparing that string at the end. The order of the characters
 * shows the order of the calls, and a missing one shows a listener that stayed silent. Type events
 * go through functions the fixture inherits, while the field, text, enum and observable variants
 * are local objects whose listeners write to the same string.
 */
#include "framework/events/enum_event_system.h"
#include "framework/events/observable_value.h"
#include "framework/events/string_event_system.h"
#include "framework/events/type_event.h"
#include "framework/events/unregister_on_destroy_trigger.h"
#include "support/engine_test.h"

namespace Tavix {
namespace {

struct Ping {
  char tag = '.';
};
struct LoudPing : Ping {};

class EventsTest : public EngineTest, public ITypeEvent<Ping> {
 public:
  void Action(const Ping& e) override { heard += e.tag; }
  void Hear(const Ping& e) { heard += e.tag; }
  // The returned lambda ignores the event, so it can serve Ping and LoudPing alike. It keeps the
  // fixture's address and must not be called once the fixture is gone.
  auto Say(char tag) {
    return [this, tag] { heard += tag; };
  }

  std::string heard;
};

TEST_F(EventsTest, ChangesDuringASendCountFromTheNext) {
  IUnregister later;
  const IUnregister first = RegisterEvent<Ping>([&] {
    // Both changes are made while the send is running: 'l' is still heard in this one, and 'n' not
    // before the second.
    later.Unregister();
    RegisterEvent<Ping>(Say('n'));
  });
  later = RegisterEvent<Ping>(Say('l'));
  SendEvent<Ping>();
  EXPECT_EQ(heard, "l");
  first.Unregister();
  SendEvent<Ping>();
  EXPECT_EQ(heard, "ln");
}

TEST_F(EventsTest, EachRemovalTakesOneRegistration) {
  const IUnregister handle = RegisterEvent<Ping>(this, &EventsTest::Hear);
  RegisterEvent<Ping>(this, &EventsTest::Hear);
  TypeEventExtension::RegisterEvent<Ping>(*this);
  SendEvent(Ping{'a'});
  // A copy ends the same registration as the original, so the next line finds nothing left to
  // remove. 'b' is therefore heard twice, by the second Hear and by Action.
  IUnregister(handle).Unregister();
  handle.Unregister();
  SendEvent(Ping{'b'});
  UnregisterEvent<Ping>(this, &EventsTest::Hear);
  SendEvent(Ping{'c'});
  TypeEventExtension::UnregisterEvent<Ping>(*this);
  SendEvent(Ping{'d'});
  EXPECT_EQ(heard, "aaabbc");
}

TEST_F(EventsTest, GoesByTheExactTypeAndStopsAtAnError) {
  RegisterEvent<Ping>([] { throw std::runtime_error("no"); });
  RegisterEvent<Ping>(Say('p'));
  RegisterEvent<LoudPing>(Say('l'));
  SendEvent(LoudPing{});
  // The template argument selects the Ping listeners although a LoudPing is passed. The first one
  // throws, so 'p' is not reached.
  EXPECT_THROW(SendEvent<Ping>(LoudPing{}), std::runtime_error);
  EXPECT_EQ(heard, "l");
}

TEST_F(EventsTest, AHandleMayOutliveItsField) {
  auto field = std::make_unique<EventField<int, char>>();
  const IUnregister handle = field->Register([&](int count, char tag) { heard.append(count, tag); });
  field->Trigger(2, 'x');
  field.reset();
  EXPECT_FALSE(handle);
  handle.Unregister();
  EXPECT_EQ(heard, "xx");
}

TEST_F(EventsTest, RegistrationsEndWithTheirSceneObject) {
  const auto object = SceneObject::Create("Panel");
  const IUnregister spared = RegisterEvent<Ping>(Say('s'));
  UnregisterExtension::UnregisterWhenSceneObjectDestroyed(spared, object);
  UnregisterExtension::UnregisterWhenSceneObjectDestroyed(RegisterEvent<Ping>(Say('b')), object);
  object->GetComponent<UnregisterOnDestroyTrigger>()->RemoveUnregister(spared);
  Destroy(object);
  // Destruction waits for Step, so this send still reaches 'b'; the one after it reaches just the
  // spared listener.
  SendEvent<Ping>();
  Step();
  SendEvent<Ping>();
  EXPECT_EQ(heard, "sbs");
}

TEST_F(EventsTest, ATextKeyKeepsItsFirstShape) {
  StringEventSystem bus;
  EXPECT_TRUE(bus.Register<char>("key", [&](char tag) { heard += tag; }));
  // The first registration fixed this key to one char argument. Another shape is refused here, and
  // the sends below with no argument or an int are passed over without an error.
  EXPECT_FALSE(bus.Register("key", Say('!')));
  bus.Send("key");
  bus.Send("key", 7);
  bus.Send("other", 'o');
  bus.Send("key", 'k');
  EXPECT_EQ(heard, "k");
}

TEST_F(EventsTest, AnEnumKeyCanBeDroppedDuringItsSend) {
  EnumEventSystem bus;
  bus.Register(Side::Top, [&] { bus.Unregister(Side::Top); });
  bus.Register(Side::Top, [&](int key, const EnumEventSystem::Arguments& args) {
    // Appends the character as many times as the key's number, so "aa" is one call with a key of 2
    // and not two calls.
    heard.append(key, std::any_cast<char>(args.at(0)));
  });
  bus.Send(Side::Top, {'a'});
  bus.Send(Side::Top, {'b'});
  EXPECT_EQ(heard, "aa");
}

TEST_F(EventsTest, AnObservableValueReportsOnlyChanges) {
  ObservableValue<char> value('a');
  const IUnregister handle = value.RegisterWithInitValue([&](char now) { heard += now; });
  value.Set('b');
  value.Set('b');
  // Stores 'c' without a report, so the next Set sees an equal value and stays silent too.
  value.SetValueWithoutEvent('c');
  value.Set('c');
  handle.Unregister();
  value.Set('d');
  EXPECT_EQ(heard + value.ToString(), "abd");
}

}  // namespace
}  // namespace Tavix
