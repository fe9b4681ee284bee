// What a class can be to the container. A model holds a feature's state and a system its rules; both do their start-up
// work in OnInit, every model before the first system.
#pragma once

#include "engine/core/lifetime.h"
#include "framework/namespace.h"

namespace Tavix {

class IArchitecture;

class IBelongToArchitecture {
 public:
  virtual ~IBelongToArchitecture() = default;
  virtual IArchitecture* GetArchitecture() const = 0;
};

// The container links a member when it is registered, and a command or query each time it is sent.
class ICanSetArchitecture : public IBelongToArchitecture {
 public:
  void SetArchitecture(IArchitecture* architecture) { architecture_ = architecture; }
  IArchitecture* GetArchitecture() const final { return architecture_; }

 private:
  IArchitecture* architecture_ = nullptr;
};

// Each of these opens the operations of the same name in rule_extension.h to a role.
struct ICanGetSystem {};
struct ICanGetModel {};
struct ICanGetUtility {};
struct ICanRegisterEvent {};
struct ICanSendEvent {};
struct ICanSendCommand {};
struct ICanSendQuery {};

// What systems and models have in common.
class ArchitectureMember : public ICanSetArchitecture, public Owner {
 public:
  void Init() { OnInit(); }

 protected:
  virtual void OnInit() {}
};

class AbstractSystem : public ArchitectureMember,
                       public ICanGetSystem,
                       public ICanGetModel,
                       public ICanGetUtility,
                       public ICanRegisterEvent,
                       public ICanSendEvent {};

class AbstractModel : public ArchitectureMember, public ICanGetUtility, public ICanSendEvent {};

class AbstractCommand : public ICanSetArchitecture,
                        public ICanGetSystem,
                        public ICanGetModel,
                        public ICanGetUtility,
                        public ICanSendEvent,
                        public ICanSendCommand,
                        public ICanSendQuery {
 public:
  void Execute() { OnExecute(); }

 protected:
  virtual void OnExecute() = 0;
};

// The part of a query that does not depend on its result.
class QueryBase : public ICanSetArchitecture, public ICanGetSystem, public ICanGetModel, public ICanSendQuery {};

template <class T>
class AbstractQuery : public QueryBase {
 public:
  T Execute() { return OnExecute(); }

 protected:
  virtual T OnExecute() = 0;
};

// A service behind an interface.
class IUtility {
 public:
  virtual ~IUtility() = default;
};

// A client that names its own container. Game code has only one, and calls the free GetSystem and GetModel.
class IController : public IBelongToArchitecture,
                    public ICanGetSystem,
                    public ICanGetModel,
                    public ICanSendCommand,
                    public ICanSendQuery,
                    public ICanRegisterEvent {};

using ISystem = AbstractSystem;
using IModel = AbstractModel;
using ICommand = AbstractCommand;
template <class T>
using IQuery = AbstractQuery<T>;

}  // namespace Tavix
