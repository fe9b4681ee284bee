/*
 * Checks the list, random, enum and type helpers against small inputs whose results can be worked
 * out by hand. The random tests use fixed seeds and compare sets of outcomes or the generator's
 * state, so they don't depend on one particular order. The type test first fills the global
 * registry and then queries it, so the registrations have to come before the scans.
 */
#include <gmock/gmock.h>

#include "framework/extension/enum_extension.h"
#include "framework/extension/enumerable_extension.h"
#include "framework/extension/random_extension.h"
#include "framework/extension/type_extension.h"
#include "framework/utils/list_convert.h"
#include "support/engine_test.h"

namespace Tavix {
namespace {

using testing::ElementsAre;
using CollectionsTest = EngineTest;

TEST_F(CollectionsTest, EditsLists) {
  using namespace ICollectionExtension;
  std::vector<int> list = {3, 0, 3};
  EXPECT_TRUE(AddUnique(list, 5) && !AddUnique(list, 5));
  // Returns the reduced list and leaves the source alone: the removal below still finds the first
  // 3 and leaves 0, 3, 5.
  EXPECT_THAT(IEnumerableExtension::RemoveDuplicates(list), ElementsAre(3, 0, 5));
  EXPECT_TRUE(TryRemove(list, 3) && !TryRemove(list, 9));
  EXPECT_FALSE(IsNullOrIncomplete(list));
  // A null pointer makes a list incomplete, while the int 0 in the list above does not.
  EXPECT_TRUE(IsNullOrIncomplete(std::vector<int*>{list.data(), nullptr}));
  // Pops from the back; the fourth pop meets an empty list and yields 0.
  for (const int expected : {5, 3, 0, 0}) EXPECT_EQ(ListExtension::Pop(list), expected);
}

TEST_F(CollectionsTest, ShuffleIsLazyAndReachesEveryOrder) {
  std::vector<int> list = {1, 2};
  RandomGenerator rng(1);
  auto shuffled = IEnumerableExtension::Shuffle(list, rng);
  // Added after Shuffle was called but still part of the result, since the source is read on
  // enumeration. Three elements give the 6 orders expected below; two would give 2.
  list.push_back(3);
  std::set<std::vector<int>> orders;
  for (int i = 0; i < 100; ++i) orders.insert(ListConvert::ConvertAll(shuffled, std::identity()));
  EXPECT_THAT(orders, testing::AllOf(testing::SizeIs(6), testing::Each(testing::UnorderedElementsAre(1, 2, 3))));
}

TEST_F(CollectionsTest, ShuffledArrayDrawsForHalfOfItsPlaces) {
  RandomGenerator rng(1);
  RandomGenerator twin = rng;
  EXPECT_THAT(RandomExtension::ShuffledArray(5, rng), testing::UnorderedElementsAre(0, 1, 2, 3, 4));
  // Five places need 5 / 2 = 2 draws. The twin was copied before the shuffle, so after two draws
  // of its own both generators must give the same next number.
  twin.Range(0, 5);
  twin.Range(0, 5);
  EXPECT_EQ(rng.Next(), twin.Next());
}

TEST_F(CollectionsTest, CountsFlagsOf32Bits) {
  enum class Wide : int64_t {};
  EXPECT_EQ(EnumExtension::GetNumberOfSetFlags(Wide{-1}), 32);
  // 1 << 31 is one above the largest 32-bit int, whereas -1 fits and has 32 bits set.
  EXPECT_THROW(EnumExtension::GetNumberOfSetFlags(Wide{1LL << 31}), std::overflow_error);
}

struct Marker {
  int id;
};
// The virtual destructor makes the type polymorphic, so a Fox passed as a Creature reference can
// still be recognised.
struct Creature {
  virtual ~Creature() = default;
};
template <class T>
struct Beast : Creature {};
struct Fox : Beast<int> {};
struct Ghost : Creature {};

TEST_F(CollectionsTest, TypeScansGoModuleByModuleAndInheritMarkers) {
  using namespace TypeExtension;
  auto& registry = Global<TypeRegistry>();
  registry.Add<Beast<int>, Creature>("Wild").attributes = {Marker{7}};
  registry.Add<Ghost, Creature>("Spirit").isObsolete = true;
  registry.Add<Fox, Beast<int>>("Wild");
  const auto [beast, fox, ghost] = std::array{TypeId::Of<Beast<int>>(), TypeId::Of<Fox>(), TypeId::Of<Ghost>()};

  // Fox was registered after Ghost but comes before it, because types are grouped by module and
  // Wild was added first.
  EXPECT_THAT(GetSubTypesInAssemblies(TypeId::Of<Creature>()), ElementsAre(beast, fox, ghost));
  EXPECT_THAT(GetAllChildClasses(TypeId::Of<Creature>(), true, true), ElementsAre(beast, fox));
  EXPECT_THAT(GetSubTypesWithClassAttributeInAssemblies<Marker>(beast), ElementsAre(fox));
  EXPECT_EQ(GetAttribute<Marker>(static_cast<const Creature&>(Fox()))->id, 7);
  // Template arguments are disregarded: Fox derives from Beast<int> and still matches Beast<void>.
  EXPECT_TRUE(IsSubclassOfGeneric(fox, TypeId::Of<Beast<void>>()) && !IsSubclassOfGeneric(ghost, beast));
  EXPECT_EQ(GetType("Wild", fox.FullName()), fox);
  EXPECT_FALSE(GetType("Spirit", fox.FullName()));
  // A known module without the type gives an empty result, but an unknown module name throws, and
  // the case of the name counts.
  EXPECT_THROW(GetType("wild", fox.FullName()), std::logic_error);
}

}  // namespace
}  // namespace Tavix
