/*
 * Keeps a scene's events going: each one withdraws the scene, draws a random delay and books the
 * next.
 */
#include "common/reschedule.h"

int reschedule(dxscene& scene) {
  scene.sim->passivate(&scene);
  double delay = scene.gen->exponential(5.0);
  scene.sim->schedule(&scene, delay);
  return 0;
}
