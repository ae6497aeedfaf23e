#pragma once

#include "engine/scene/component.h"
#include "framework/engine_names.h"

/// Decorations that keep their object turning while it is active.
namespace proDrav {

/// Turns about its own y axis by `angle` degrees a frame.
class RotaMySelf final : public engine::Component {
public:
    void Describe(engine::Fields& fields) override;

private:
    void Update() override;

    float angle = 0;
};

/// Turns about the world's y axis at a fixed speed in scaled time.
class Rotate final : public engine::Component {
private:
    void Start() override;
    void Update() override;

    Vec3 angle;
};

/// Tumbles about its own axes at a random rate.
class RoteMySelfMono final : public engine::Component {
private:
    void Start() override;
    void Update() override;

    Vec3 rota;
};

}  // namespace proDrav
