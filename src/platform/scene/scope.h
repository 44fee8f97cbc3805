#pragma once

#include <concepts>
#include <functional>
#include <memory>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "platform/async/owner.h"

namespace zelmora::platform {

/// The services of the whole run or of one scene, found by type. A scene's scope also sees the application's.
class Scope {
 public:
  explicit Scope(Scope* parent = nullptr) : _parent(parent) {}
  Scope(const Scope&) = delete;
  Scope& operator=(const Scope&) = delete;
  /// Frees the services in the reverse order of their making.
  ~Scope();

  /// Offers an object that lives at least as long as this scope.
  template <class Contract>
  void Bind(std::type_identity_t<Contract>& service) {
    Bind<Contract>(std::shared_ptr<Contract>(std::shared_ptr<void>(), &service));
  }

  /// Offers a record that its users share.
  template <class Contract>
  void Bind(std::type_identity_t<std::shared_ptr<Contract>> service) {
    _bindings[typeid(Contract)] = {std::move(service), {}, {}};
  }

  /// Offers what an owner makes later and keeps. It is read at each request, so it is absent until the owner has made
  /// it: a `T&` asked for before then throws, and a `T*` is null.
  template <class Contract>
  void BindFrom(std::function<Contract*()> source) {
    _bindings[typeid(Contract)] = {
        nullptr, {}, [source = std::move(source)] { return std::shared_ptr<void>(std::shared_ptr<void>(), source()); }};
  }

  /// Makes a service, offers it under its own type and `Contracts`, and calls its `Init` if it has one.
  template <class Service, class... Contracts, class... Args>
  Service& Make(Args&&... args) {
    const auto service = std::make_shared<Service>(std::forward<Args>(args)...);
    Bind<Service>(service);
    (Bind<Contracts>(service), ...);
    if constexpr (std::derived_from<Service, Owner>) _lifetimes.push_back(service->GetLifetime());
    // Listed after its `Init`, so that it is freed before whatever that had to make first.
    if constexpr (requires { &Service::Init; }) Inject(*service, &Service::Init);
    _services.push_back(service);
    return *service;
  }

  /// As `Make`, but at the first request.
  template <class Service, class... Contracts>
  void MakeLazily() {
    const Binding lazy{nullptr, [this] { Make<Service, Contracts...>(); }, {}};
    _bindings[typeid(Service)] = lazy;
    ((_bindings[typeid(Contracts)] = lazy), ...);
  }

  /// Throws when nothing is offered under that type.
  template <class Contract>
  Contract& Get() {
    return *Share<Contract>();
  }

  template <class Contract>
  std::shared_ptr<Contract> Share() {
    return std::static_pointer_cast<Contract>(Require(typeid(Contract)));
  }

  template <class Contract>
  Contract* Find() {
    return static_cast<Contract*>(Lookup(typeid(Contract)).get());
  }

  /// Calls `init` with services: `T&` and `std::shared_ptr<T>` must be offered, `T*` may be absent, and `Scope&` is
  /// this scope.
  template <class Object, class Class, class... Parameters>
  void Inject(Object& object, void (Class::*init)(Parameters...)) {
    (object.*init)(Argument<Parameters>()...);
  }

  /// Ends the services' subscriptions and cancels their tokens. Answers their lifetimes, which still hold their flows.
  std::vector<std::shared_ptr<Lifetime>> End();

 private:
  struct Binding {
    std::shared_ptr<void> Service;
    std::function<void()> MakeService;
    std::function<std::shared_ptr<void>()> ReadService;
  };

  template <class Parameter>
  decltype(auto) Argument() {
    using Plain = std::remove_cvref_t<Parameter>;
    if constexpr (std::same_as<Plain, Scope>) {
      return *this;
    } else if constexpr (std::is_pointer_v<Plain>) {
      return Find<std::remove_pointer_t<Plain>>();
    } else if constexpr (requires { typename Plain::weak_type; }) {
      return Share<typename Plain::element_type>();
    } else {
      return Get<Plain>();
    }
  }

  std::shared_ptr<void> Lookup(std::type_index contract);
  std::shared_ptr<void> Require(std::type_index contract);

  Scope* _parent;
  std::unordered_map<std::type_index, Binding> _bindings;
  std::vector<std::shared_ptr<void>> _services;
  std::vector<std::shared_ptr<Lifetime>> _lifetimes;
};

}  // namespace zelmora::platform
