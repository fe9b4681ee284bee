// The base of every screen: a UIView that knows the types of its controller and of its parameter record.
#pragma once

#include "framework/events/event_bus.h"
#include "ui/core/ui_view.h"

namespace Tavix {

template <std::derived_from<UIController> ControllerClass, class ParamClass = UIViewParam, class Base = UIView>
class View : public Base {
 public:
  using ControllerType = ControllerClass;
  using ParamType = ParamClass;

  // The widgets, from OnCreate on: `ui->title->SetText(...)`.
  Handle<ControllerType> ui;

  // The record of the latest open. Param throws where TryParam gives nullptr.
  const ParamType* TryParam() const { return std::any_cast<ParamType>(&this->UntypedParam()); }
  const ParamType& Param() const {
    if (!TryParam()) UIView::ThrowNotFound(TypeId::Of<ParamType>());
    return *TryParam();
  }

 protected:
  // Hears an event of the global bus; see WhileShown.
  template <class Message, class Handler>
  void ListenWhileShown(Handler handler) {
    EventBus::Global().Register<Message>(this->WhileShown(handler));
  }
  // Hears an event after which the view redraws counts; see CountsWhileShown.
  template <class Message, class Handler>
  void ListenForCounts(Handler handler) {
    EventBus::Global().Register<Message>(this->WhileShown(this->CountsWhileShown(handler)));
  }
  template <class Message, class Handler>
  void ListenWhileAlive(Handler handler) {
    EventBus::Global().Register<Message>(this->WhileAlive(handler));
  }

 private:
  void BindController() final {
    ui = this->Controller().template As<ControllerType>();
    if (!ui) UIView::ThrowNotFound(TypeId::Of<ControllerType>());
  }
};

}  // namespace Tavix
