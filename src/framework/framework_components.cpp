/*
 * Hands the framework's component types to the ComponentRegistry: the general ones first, then
 * those of localization. A new component that templates should name has to join one of these
 * lists. The downloaders are components too but stand in neither, as DownloadManager adds them by
 * their type in code.
 */
#include "framework/framework_components.h"

#include "engine/scene/component_registry.h"
#include "framework/components/camera_adjustment.h"
#include "framework/components/fps_display.h"
#include "framework/components/free_camera.h"
#include "framework/components/kept_across_scenes.h"
#include "framework/components/mouse_finger.h"
#include "framework/components/particle_emitter.h"
#include "framework/components/projectile.h"
#include "framework/components/smooth_third_person_camera.h"
#include "framework/localization/localization_manager.h"
#include "framework/localization/localization_object.h"

namespace Tavix {

void RegisterFrameworkComponents() {
  ComponentRegistry::Register<CameraAdjustment, FPSDisplay, FreeCamera, KeptAcrossScenes, LineRenderer, MouseFinger,
                              ParticleEmitter, PhysicsBody, Projectile, ProjectileArcRenderer, SmoothThirdPersonCamera,
                              SpatialTransform>();
  ComponentRegistry::Register<LocalizationFont, LocalizationManager, LocalizationObject>();
}

}  // namespace Tavix
