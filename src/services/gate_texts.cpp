/*
 * Picks Turkish texts for a Turkish system language, English for every other.
 */
#include "services/gate_texts.h"

#include "platform/services/application.h"

namespace okey::gate_texts {

const Texts& ForSystemLanguage() {
  return platform::Application::systemLanguage() == "Turkish" ? kTurkish : kEnglish;
}

}  // namespace okey::gate_texts
