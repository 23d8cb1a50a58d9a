#include "ServeurGraphique/Demarrage/ImplInformationApplicationZK.h"

#include <filesystem>
#include <system_error>

#include "Librairies/LibrairiesKorvo/Chaine.h"
#include "Librairies/LibrairiesKorvo/Format.h"
#include "platform/Dossiers.h"

namespace korvo {

namespace fs = std::filesystem;

std::string LibelleEdition(uint8_t AGenreEdition, const std::string& ANomProduit) {
  const TChaineRessource* libelle = nullptr;
  switch (AGenreEdition) {
    case 0:
      libelle = &ImplInformationApplicationZK_RS_EditionMonoposte;
      break;
    case 1:
      libelle = &ImplInformationApplicationZK_RS_EditionClient;
      break;
    case 2:
      libelle = &ImplInformationApplicationZK_RS_EditionServeur;
      break;
    case 4:
      libelle = &ImplInformationApplicationZK_RS_EditionNet;
      break;
    case 5:
      libelle = &ImplInformationApplicationZK_RS_EditionControleur;
      break;
    case 6:
      libelle = &ImplInformationApplicationZK_RS_EditionServiceWeb;
      break;
    default:
      return {};
  }
  return Format(LireChaine(*libelle), {ANomProduit});
}

TInformationApplicationZK::TInformationApplicationZK(std::string ATexteGenreApplication, bool ALecteur,
                                                     uint8_t AGenreEdition)
    : TInformationApplication(TypeVersion::Create({11, 0, 5, 6}, NomProduitZK), NomProduitZK, 2013) {
  SetNomApplication(NomProduitZK);
  SetLibelleEdition(LibelleEdition(AGenreEdition, NomProduitZK));
  SetTexteGenreApplication(std::move(ATexteGenreApplication));
  SetNumeroProduit(NumeroProduitZK);
  SetGenreApplication(AGenreEdition);
  SetLecteur(ALecteur);
}

std::string TInformationApplicationZK::LibelleEditionDuGenre(uint8_t AGenre) {
  return LibelleEdition(AGenre, GetNomProduit());
}

std::string TInformationApplicationZK::GetRepertoire(int32_t racine, int32_t profondeur, uint32_t options,
                                                     const std::string& nomFichier) {
  fs::path dossier;
  switch (racine) {
    case RacineDonneesCommunes:
      dossier = plateforme::DossierDonneesCommunes();
      break;
    case RacineDonneesUtilisateur:
      dossier = plateforme::DossierDonneesUtilisateur();
      break;
    case RacineTemporaire:
      dossier = plateforme::DossierTemporaireSysteme();
      break;
    default:
      break;
  }
  if (dossier.empty()) {
    dossier = plateforme::DossierProgramme();
  } else {
    dossier /= DossierEditeur;
    if (profondeur >= 1) dossier /= GetNomProduit();
    if (profondeur >= 2) dossier /= GetTexteGenreApplication();
    if (profondeur == 3) dossier /= DossierToutesVersions;
    if (profondeur >= 4)
      dossier /= Format("VERSION %s (%s)", {TypeVersion::Create(GetVersion(), 2).EnChaine("-"), GetLibelleAnnee()});
  }
  if (options & OptionRepertoirePays) dossier /= EnMajuscules(GetCodePays());
  if (options & OptionRepertoireCreer) {
    std::error_code ignoree;
    fs::create_directories(dossier, ignoree);
  }
  if (!nomFichier.empty()) return (dossier / nomFichier).string();
  std::string texte = dossier.string();
  if (texte.empty() || texte.back() != '/') texte += '/';
  return texte;
}

}  // namespace korvo
