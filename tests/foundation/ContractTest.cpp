// Contracts: one per (type, target, identifier); the container refuses a second of a type and resolves by exact
// type, while a pending wait accepts a subclass.
#include <gtest/gtest.h>

#include "engine/core/Behaviour.h"
#include "engine/reactive/Streams.h"
#include "foundation/contracts/Container.h"
#include "foundation/contracts/ContractExtension.h"
#include "platform/headless/HeadlessDevice.h"

using namespace Engine;
using namespace Kestrine::Common;

namespace Tests {

// The base takes the type itself as its argument, so the static Get, TryGet and Create hand out
// this type.
struct CService : Contract<CService> {};
// Has CService's contract base and none of its own. It converts to a CService pointer, which lets
// it answer a pending wait for CService, but the container files it under its own type.
struct CSpecial final : CService {};

/// Goes on with its own clean-up after the base has let it go.
struct CCleaning final : Contract<CCleaning> {
  void Dispose() override {
    Contract<CCleaning>::Dispose();
    // The base call takes the contract off its list, which may hold the last reference. This write
    // is valid only if the object outlives that removal.
    cleaned = true;
  }
  bool cleaned = false;
};

/// Disposes itself from its own method and goes on using its members.
struct CClosing final : Contract<CClosing> {
  void Close() {
    // Same hazard one level up: the caller may hold only a raw pointer, and closedTimes is still
    // written after the contract has left its list.
    Dispose();
    closedTimes++;
  }
  int closedTimes = 0;
};

TEST(Contract, OnePerTargetAndIdentifierUntilDisposed) {
  HeadlessDevice device;
  auto& object = device.App().CreateObject("Service");
  auto first = CService::Get(&object, "");
  EXPECT_EQ(CService::Get(&object, ""), first);
  EXPECT_NE(CService::Get(&object, "other"), first);
  // An empty identifier and no identifier are different keys: the contract listed under "" is not
  // found by nullopt.
  EXPECT_EQ(CService::TryGet(&object, std::nullopt), nullptr) << "nothing matches only nothing";
  first->Dispose();
  // The test still holds first, so a new contract cannot get the same address by chance and the
  // comparison is meaningful.
  EXPECT_NE(CService::Get(&object, ""), first);
  EXPECT_THROW(CService::Get(static_cast<SceneObject*>(nullptr), ""), std::invalid_argument);

  auto made = CService::Create(&object);
  EXPECT_EQ(made->Identifier(), std::nullopt);
  EXPECT_EQ(CService::TryGet(&object, std::nullopt), made) << "a contract made for its target is listed";
  // Only Get looks for an existing contract. Create does not, so a repeated target and identifier
  // gives a second object.
  EXPECT_NE(CService::Create(&object), made) << "and making one always makes a new one";
}

TEST(Contract, DisposingTheListsOnlyReferenceOrItselfTouchesNoFreedMemory) {
  HeadlessDevice device;
  auto& object = device.App().CreateObject("Service");
  CCleaning* cleaning = CCleaning::Get(&object, "").get();  // only the list holds it now
  // A weak pointer watches the object without keeping it alive, and the shared pointer returned by
  // TryGet ends with this statement.
  std::weak_ptr<CCleaning> cleaningLeft = CCleaning::TryGet(&object, "");
  cleaning->Dispose();
  EXPECT_EQ(CCleaning::TryGet(&object, ""), nullptr);

  CClosing* closing = CClosing::Get(&object, "").get();
  std::weak_ptr<CClosing> closingLeft = CClosing::TryGet(&object, "");
  closing->Close();
  EXPECT_EQ(CClosing::TryGet(&object, ""), nullptr);
  // The contract leaves its list at once, but its memory is checked only after a frame, because
  // the release may come later than Dispose.
  device.Frame();
  EXPECT_TRUE(cleaningLeft.expired()) << "a disposed contract that nobody holds is freed";
  EXPECT_TRUE(closingLeft.expired());
}

TEST(Container, RefusesASecondOfOneTypeAndResolvesExactly) {
  HeadlessDevice device;
  auto& object = device.App().CreateObject("Service");
  Container container;
  auto service = CService::Get(&object, "");
  auto handle = container.Register(service);
  // The identifier differs, but the container's key is the type alone, so this is refused just as
  // the same instance is on the next line.
  EXPECT_THROW(container.Register(CService::Get(&object, "again")), std::logic_error);
  EXPECT_THROW(container.Register(service), std::logic_error);
  EXPECT_EQ(container.Resolve<CService>(), service);
  // Disposing the handle from Register takes the registration back and frees the type for another
  // contract.
  handle.Dispose();
  EXPECT_EQ(container.Resolve<CService>(), nullptr);
  EXPECT_NO_THROW(container.Register(CService::Get(&object, "again")));
}

TEST(Container, APendingWaitAcceptsASubclassButALaterOneWaitsForExactlyItsType) {
  HeadlessDevice device;
  auto& object = device.App().CreateObject("Service");
  Container container;
  auto pending = ToTask(container.ResolveAsync<CService>());
  EXPECT_FALSE(pending.IsCompleted());
  auto special = std::make_shared<CSpecial>();  // Get of the base would make a CService
  container.Register(special);
  // No frame runs in between, so the wait is completed within Register itself.
  ASSERT_TRUE(pending.IsCompleted());
  EXPECT_EQ(pending.Result(), special);
  // A CSpecial is registered, but a new wait first looks up exactly CService and finds nothing. It
  // stays open until exact arrives, which is accepted because CSpecial occupies a different key.
  auto later = ToTask(container.ResolveAsync<CService>());
  EXPECT_FALSE(later.IsCompleted());
  auto exact = CService::Get(&object, "");
  container.Register(exact);
  EXPECT_EQ(later.Result(), exact);
  EXPECT_TRUE(ToTask(container.ResolveAsync<CService>()).IsCompleted());
}

}  // namespace Tests

namespace Tests {

TEST(Container, AStreamGivesTheCurrentContractThenEveryLaterOneAndNeverCompletes) {
  HeadlessDevice device;
  auto& object = device.App().CreateObject("Service");
  Container container;
  auto first = CService::Get(&object, "");
  auto handle = container.Register(first);
  std::vector<std::shared_ptr<CService>> seen;
  bool completed = false;
  auto subscription = container.ResolveStream<CService>().Subscribe(
      [&](const std::shared_ptr<CService>& service) { seen.push_back(service); }, [&] { completed = true; });
  EXPECT_EQ(seen, (std::vector<std::shared_ptr<CService>>{first}));
  // Frees the CService type, without which registering second would throw. The stream reports
  // nothing for the removal and does not complete.
  handle.Dispose();
  auto special = std::make_shared<CSpecial>();
  // A running stream, like a pending wait, accepts a subclass, so special is seen between first
  // and second.
  container.Register(special);
  auto second = CService::Get(&object, "second");
  container.Register(second);
  EXPECT_EQ(seen, (std::vector<std::shared_ptr<CService>>{first, special, second}));
  EXPECT_FALSE(completed);
  subscription.Dispose();
}

TEST(Container, DisposingEmptiesTheMapButPendingWaitsGoOn) {
  HeadlessDevice device;
  auto& object = device.App().CreateObject("Service");
  Container container;
  container.Register(CService::Get(&object, ""));
  // The registered CService does not answer this wait, as it is not a CSpecial. The wait is thus
  // still open when the container is disposed.
  auto pending = ToTask(container.ResolveAsync<CSpecial>());
  container.Dispose();
  EXPECT_EQ(container.Resolve<CService>(), nullptr);
  auto again = CService::Get(&object, "again");
  // Disposing only empties the container, which accepts registrations afterwards.
  EXPECT_NO_THROW(container.Register(again)) << "its type is free again";
  EXPECT_EQ(container.Resolve<CService>(), again);
  auto special = std::make_shared<CSpecial>();
  container.Register(special);
  ASSERT_TRUE(pending.IsCompleted());
  EXPECT_EQ(pending.Result(), special);
}

TEST(Container, ADisposedContractLeavesItsTypesListButStaysRegistered) {
  HeadlessDevice device;
  auto& object = device.App().CreateObject("Service");
  Container container;
  auto service = CService::Get(&object, "");
  // The returned handle is dropped here and the registration stays, so letting go of a handle does
  // not unregister.
  container.Register(service);
  service->Dispose();
  EXPECT_EQ(CService::TryGet(&object, ""), nullptr);
  // The contract's own list and the container are separate. Disposing the contract clears only the
  // former, so Resolve can return a disposed contract until its handle or the container is
  // disposed.
  EXPECT_EQ(container.Resolve<CService>(), service);
}

TEST(IDisposableExtension, AddToTiesToTheTargetObjectOrElseDisposesAtOnce) {
  using Kestrine::Common::Extensions::IDisposableExtension;
  HeadlessDevice device;
  auto& object = device.App().CreateObject("Service");
  auto& component = object.AddComponent<Behaviour>();
  struct Case {
    const char* target;
    std::shared_ptr<CService> contract;
    bool disposedAtOnce;
  };
  // Only a scene object as target gives the disposable something to be tied to. That case must
  // stay last, because it destroys the object the cases share.
  for (auto& [target, contract, disposedAtOnce] :
       {Case{"a component", CService::Create(&component), true}, Case{"no contract", nullptr, true},
        Case{"a scene object", CService::Get(&object, ""), false}}) {
    SCOPED_TRACE(target);
    int disposals = 0;
    auto returned = IDisposableExtension::AddTo(Disposable([&] { ++disposals; }), contract.get());
    EXPECT_EQ(disposals, disposedAtOnce ? 1 : 0);
    EXPECT_EQ(returned.IsDisposed(), disposedAtOnce) << "the disposable itself comes back";
    if (disposedAtOnce) continue;
    // A frame alone must not end the disposable; the count rises only after Destroy and another
    // frame.
    device.Frame();
    EXPECT_EQ(disposals, 0);
    object.Destroy();
    device.Frame();
    EXPECT_EQ(disposals, 1) << "it ends with its target object";
  }
}

}  // namespace Tests
