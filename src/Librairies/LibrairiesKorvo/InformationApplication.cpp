#include "Librairies/LibrairiesKorvo/InformationApplication.h"

#include <algorithm>
#include <climits>
#include <cstdint>
#include <filesystem>
#include <system_error>

#include "Librairies/LibrairiesKorvo/Format.h"
#include "Librairies/LibrairiesKorvo/Reglages/PaysEdition.h"
#include "platform/Dossiers.h"
#include "platform/FichiersTemporaires.h"

namespace korvo {

namespace fs = std::filesystem;

namespace {
std::string AvecDelimiteur(const fs::path& dossier) {
  std::string texte = dossier.string();
  if (texte.empty() || texte.back() != '/') texte += '/';
  return texte;
}
}  // namespace

TInformationApplication::TInformationApplication(TypeVersion version, std::string nomProduit, int32_t annee)
    : TObjetInterfacable(true),
      FVersion(std::move(version)),
      FNomProduit(std::move(nomProduit)),
      FAnnee(annee),
      FNomApplication(FVersion.NomApplication),
      FCodePays(CodePaysEdition()) {}

std::string TexteVersion(const TypeVersion& AVersion, int32_t ANombre, uint32_t AOptions,
                         const std::string& ALibelleEdition, const std::string& ANomProduit) {
  std::string texte;
  if (!(AOptions & OptionVersionSansLibelle))
    texte = (AOptions & OptionVersionLibelleEdition) ? ALibelleEdition : ANomProduit;
  if (ANombre <= 0) return texte;
  const uint8_t premier = AVersion.VersionMajeure();
  if (premier >= 4) {
    texte += " " + std::to_string(premier + 2002);
    if (ANombre > 1) texte += " - " + TypeVersion::Create(AVersion, ANombre).EnChaine(".", 1);
  } else {
    texte += " " + TypeVersion::Create(AVersion, std::max(ANombre, 2)).EnChaine(".");
  }
  return texte;
}

std::string IInformationApplication::VersionEnChaine(int32_t ANombre, uint32_t AOptions) {
  return VersionEnChaine(GetVersion(), ANombre, AOptions);
}

std::string IInformationApplication::VersionEnChaine(const TypeVersion& AVersion, int32_t ANombre, uint32_t AOptions) {
  return TexteVersion(AVersion, ANombre, AOptions, GetLibelleEdition(), GetNomProduit());
}

std::string IInformationApplication::VersionEnChaine(const TypeVersion& AVersion, int32_t ANombre, uint8_t,
                                                     uint32_t AOptions) {
  return VersionEnChaine(AVersion, ANombre, AOptions);
}

int32_t IInformationApplication::NumeroAuMoinsUn(uint8_t ANumero, int32_t AIncrement) {
  const int64_t somme = int64_t{ANumero} + AIncrement;
  return somme < 1 ? 1 : static_cast<int32_t>(std::min<int64_t>(somme, INT32_MAX));
}

std::string TInformationApplication::VersionEnChaine(int32_t ANombre, uint32_t AOptions) {
  return VersionEnChaine(FVersion, ANombre, AOptions);
}

std::string TInformationApplication::VersionEnChaine(const TypeVersion& AVersion, int32_t ANombre, uint32_t AOptions) {
  return TexteVersion(AVersion, ANombre, AOptions, GetLibelleEdition(), GetNomProduit());
}

std::string TInformationApplication::VersionEnChaine(const TypeVersion& AVersion, int32_t ANombre,
                                                     uint8_t AGenreEdition, uint32_t AOptions) {
  return TexteVersion(AVersion, ANombre, AOptions, LibelleEditionDuGenre(AGenreEdition), GetNomProduit());
}

std::string TInformationApplication::LibelleEditionDuGenre(uint8_t) { return FLibelleEdition; }

std::string TInformationApplication::GetNomAffichage() {
  return FAnnee != 0 ? FNomProduit + " " + std::to_string(FAnnee) : FNomProduit;
}

std::string NomAffichageApplication() {
  if (const TRef<IInformationApplication> information = GetInformationApplication())
    return information->GetNomAffichage();
  std::error_code erreur;
  const fs::path programme = fs::read_symlink("/proc/self/exe", erreur);
  return erreur ? std::string() : programme.stem().string();
}

std::vector<std::string> TInformationApplication::NiveauxRepertoire() {
  return {FNomProduit, FVersion.NomApplication, std::to_string(FVersion.VersionMajeure())};
}

std::string TInformationApplication::NomDossierVersion() {
  return Format("VERSION %s (%s)", {TypeVersion::Create(FVersion, 2).EnChaine("."), FVersion.EnChaine(".")});
}

std::string TInformationApplication::GetRepertoire(int32_t racine, int32_t profondeur, uint32_t options,
                                                   const std::string& nomFichier) {
  // The XDG data folders are already the maker's own ("…/korvo"); the temporary one is the program's private
  // folder ("Korvo-<uid>", mode 0700).
  fs::path dossier;
  switch (racine) {
    case RacineDonneesCommunes:
      dossier = plateforme::DossierDonneesCommunes();
      break;
    case RacineDonneesUtilisateur:
      dossier = plateforme::DossierDonneesUtilisateur();
      break;
    default:
      dossier = plateforme::DossierTemporairePrive();
      break;
  }
  if (dossier.empty()) dossier = plateforme::DossierProgramme();
  if (profondeur > 0) {
    const std::vector<std::string> niveaux = NiveauxRepertoire();
    for (int32_t niveau = 1; niveau <= std::min(profondeur, 3); ++niveau) {
      const size_t i = static_cast<size_t>(niveau) - 1;
      if (i < niveaux.size() && !niveaux[i].empty()) dossier /= niveaux[i];
    }
    if (profondeur >= 4) dossier /= NomDossierVersion();
  }
  if (options & OptionRepertoireCreer) {
    std::error_code ignoree;
    fs::create_directories(dossier, ignoree);
  }
  return nomFichier.empty() ? AvecDelimiteur(dossier) : (dossier / nomFichier).string();
}

void TInformationApplication::SetRepertoireDonnees(const std::string& repertoire) {
  FRepertoireDonnees = repertoire;
  if (!repertoire.empty()) {
    std::error_code ignoree;
    fs::create_directories(repertoire, ignoree);
  }
}

}  // namespace korvo
