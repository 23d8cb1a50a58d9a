// The choice of role from the command line: the bytes split at each NUL into arguments, then the role chosen, the
// planning key checked and, for the hosted installation, its line read and checked; no application object is
// created or run. A refused key or line is an answer, never a crash.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "CommunProduits/ConfigAdmin/ContexteExecution.h"
#include "Librairies/LibrairiesKorvo/CmdLine.h"
#include "Librairies/LibrairiesKorvo/Exceptions.h"
#include "ServeurGraphique/Demarrage/ChoixApplication.h"
#include "ServeurGraphique/Demarrage/VerbesLanceur.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* donnees, size_t taille) {
  std::vector<std::string> arguments{"zekora-serveur"};
  std::string courant;
  for (size_t i = 0; i < taille; ++i) {
    if (donnees[i] == 0) {
      arguments.push_back(std::move(courant));
      courant.clear();
    } else {
      courant += static_cast<char>(donnees[i]);
    }
  }
  if (taille > 0) arguments.push_back(std::move(courant));
  korvo::TCmdLine::DefinirArguments(arguments);

  std::string erreur;
  const bool cleValide = korvo::VerifierCleServeurLigneCommande(erreur);
  std::string cle;
  const bool avecCle = korvo::TCmdLine::ValeurParam(korvo::CommutateurServeur, cle);
  // A refused key is one that names no GUID; an accepted one never holds a path separator or a quote.
  if (cleValide == (avecCle && !korvo::EstCleServeurValide(cle))) std::abort();
  if (cleValide && avecCle && cle.find_first_of("/\"\\. ") != std::string::npos) std::abort();

  const korvo::TypeRoleApplication role = korvo::ChoisirRole();
  // The launcher: no argument, or its verbs after "LANCEUR".
  const bool lanceur = korvo::TCmdLine::ParamCount() == 0 || korvo::TCmdLine::ParamStr(1) == korvo::kArgumentLanceur;
  if ((role == korvo::TypeRoleApplication::Lanceur) != lanceur) std::abort();
  if (role == korvo::TypeRoleApplication::InstallationHebergee) {
    try {
      const korvo::TypeParamInstallationHebergee p =
          korvo::LireParamInstallationHebergeeVerifie(korvo::TCmdLine::ParamStr(2));
      const auto& service = p.ConfigInstallationServiceNT;
      if (!korvo::EstCleServeurValide(service.GUID)) std::abort();
      if (service.GUID.empty() && service.Action != korvo::TypeGenreActionInstallationHebergee::GAIH_Aucune)
        std::abort();
    } catch (const korvo::Exception&) {
    }
  }
  return 0;
}
