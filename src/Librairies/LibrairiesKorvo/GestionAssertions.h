// Assertions and their process-wide handler: the standard failure, a break into the debugger, or the
// assertion "dialog" (a journal line unless a display installs a real one), per the libraries' options.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

namespace korvo {

// A failed assertion: message, source file, line, code address of the failing site.
using TGestionnaireAssertion = void (*)(const std::string& message, const char* fichier, int32_t ligne,
                                        uintptr_t adresse);

// The process-wide handler (the standard one raises EAssertionFailed "message (file, ligne N)").
TGestionnaireAssertion GetGestionnaireAssertion();
void SetGestionnaireAssertion(TGestionnaireAssertion gestionnaire);

// Reports a failed assertion to the handler; the address is that of the calling site.
[[gnu::noinline]] void EchecAssertion(const std::string& message, const char* fichier, int32_t ligne);

#define KORVO_ASSERT(condition, message) \
  ((condition) ? static_cast<void>(0) : ::korvo::EchecAssertion((message), __FILE__, __LINE__))

// Installed by the application's first build, removed by its last tear-down.
void InstallerGestionAssertions();
void RetirerGestionAssertions();
bool GestionAssertionsInstallee();

// What the assertion dialog shows.
struct TDialogueAssertion {
  std::string Titre;
  std::string Texte;
  std::string Confirmation;  // the question asked before silencing the assertion
};
// The dialog: answers 0 to continue, 1 to break, 2 to silence this assertion for the rest of the run.
// The default writes the assertion to the diagnostic journal and continues.
using TAfficheurDialogueAssertion = std::function<int(const TDialogueAssertion&)>;
void SetAfficheurDialogueAssertion(TAfficheurDialogueAssertion afficheur);
// The dialog's texts for one failure.
TDialogueAssertion ComposerDialogueAssertion(const std::string& message, const char* fichier, int32_t ligne);

}  // namespace korvo
