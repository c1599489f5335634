#pragma once

#include <memory>

namespace fw {

class Behaviour;
class Engine;
class GameObject;
class Transform;

// Anything attached to a game object. Plain components are data that an engine system reads;
// behaviours (see Behaviour) also receive lifecycle hooks.
class Component {
  public:
    virtual ~Component() = default;
    Component& operator=(const Component&) = delete;

    GameObject& Owner() const { return *owner; }
    Transform& GetTransform() const;
    Engine& GetEngine() const;

    // The component as a behaviour, or null. The engine asks this of every component it walks;
    // a virtual call costs far less than a cast.
    virtual Behaviour* AsBehaviour() { return nullptr; }
    virtual const Behaviour* AsBehaviour() const { return nullptr; }

    // A copy for copying a template object; components that cannot be copied return null.
    virtual std::unique_ptr<Component> Clone() const { return nullptr; }

  protected:
    Component() = default;
    // A copy belongs to no object until it is attached.
    Component(const Component&) {}

  private:
    friend class GameObject;
    GameObject* owner = nullptr;
};

// Gives Derived a Clone() made by its copy constructor.
template <class Derived, class Base>
class Cloneable : public Base {
  public:
    using Base::Base;
    std::unique_ptr<Component> Clone() const override {
        return std::make_unique<Derived>(static_cast<const Derived&>(*this));
    }
};

}  // namespace fw
