#include "ServeurGraphique/Demarrage/CheminBaseParDefaut.h"

#include <filesystem>
#include <system_error>

#include "Librairies/LibrairiesKorvo/Chaine.h"
#include "platform/Dossiers.h"

namespace korvo {

namespace fs = std::filesystem;

namespace {
// The folder part of a path, with its final separator ("" for a bare name).
std::string DossierDe(const std::string& AChemin) {
  const size_t separateur = AChemin.rfind('/');
  return separateur == std::string::npos ? std::string() : AChemin.substr(0, separateur + 1);
}
}  // namespace

bool TryGetGestionDernieresBasesOuvertes(TRef<IGestionDernieresBasesOuvertes>& AListe) {
  AListe = GetGestionDernieresBasesOuvertes();
  return static_cast<bool>(AListe);
}

void CheminBaseParDefaut(const std::string& AExtension, const std::string& ASousDossier, bool AViderSiGenerique,
                         std::string& AChemin) {
  std::string programme = plateforme::DossierProgramme().string();
  if (programme.empty() || programme.back() != '/') programme += '/';
  CheminBaseParDefaut(AExtension, ASousDossier, AViderSiGenerique, AChemin, programme);
}

void CheminBaseParDefaut(const std::string& AExtension, const std::string& ASousDossier, bool AViderSiGenerique,
                         std::string& AChemin, const std::string& ADossierProgramme) {
  bool generique = false;
  std::error_code erreur;
  TRef<IGestionDernieresBasesOuvertes> liste;
  if (TryGetGestionDernieresBasesOuvertes(liste) && liste->GetNbMaxBasesMemorisees() >= 1) {
    AChemin = liste->GetBaseMemorisee(0);
    if (!EgalesSansCasse(fs::path(AChemin).extension().string(), AExtension) &&
        !(fs::is_regular_file(AChemin, erreur))) {
      AChemin = DossierDe(AChemin) + "*" + AExtension;
      generique = true;
    }
  } else {
    AChemin = ADossierProgramme + ASousDossier + "*" + AExtension;
    generique = true;
  }
  if (const std::string dossier = DossierDe(AChemin); dossier.empty() || !fs::is_directory(dossier, erreur)) {
    AChemin = "*" + AExtension;
    generique = true;
  }
  if (AViderSiGenerique && generique) AChemin.clear();
}

}  // namespace korvo
