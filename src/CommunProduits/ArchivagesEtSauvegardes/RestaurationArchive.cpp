#include "CommunProduits/ArchivagesEtSauvegardes/RestaurationArchive.h"

#include <cstdio>
#include <filesystem>

#include "CommunProduits/ArchivagesEtSauvegardes/ExtracteurArchive.h"
#include "Librairies/LibrairiesKorvo/Journaux/JournalisationEchecs.h"
#include "Librairies/LibrairiesKorvo/Textes/Ascii.h"
#include "bases/GestionnaireNetBaseAffichee.h"
#include "serveur/FenetresProcessus.h"

namespace korvo {

namespace fs = std::filesystem;

std::string DescriptionRestauration(const TypeAffichageListeArchi& AEntree) {
  const char* prefixe = nullptr;
  switch (AEntree.TypeArchi) {
    case TypeEnumereTypeArchi::Sauvegarde:
      prefixe = "SauvegardeDu";
      break;
    case TypeEnumereTypeArchi::Archive:
      prefixe = "ArchiveDu";
      break;
    default:
      return {};
  }
  int32_t annee = 0, mois = 0, jour = 0;
  DecoderDate(AEntree.DateArchi, annee, mois, jour);
  char date[16];
  std::snprintf(date, sizeof date, "%02d-%02d-%04d", jour, mois, annee);
  return prefixe + std::string(date);
}

std::string NomBaseRestauree(const std::string& ABaseEnService, const std::string& ADescription) {
  const fs::path courant(ABaseEnService);
  const fs::path dossier = courant.parent_path();
  const std::string racine = courant.stem().string() + "_" + ADescription;
  fs::path nom = dossier / (racine + ".zek");
  std::error_code ec;
  for (int i = 2; fs::exists(nom, ec); ++i) nom = dossier / (racine + "(" + std::to_string(i) + ").zek");
  return nom.string();
}

std::string FichierARestaurer(const TypeAffichageListeArchi& AEntree, std::string* AMessage) {
  const std::string& chemin = AEntree.CheminCompletBase;
  if (AEntree.TypeArchi != TypeEnumereTypeArchi::Archive || !FinitParSansCasseAscii(chemin, ".zip")) return chemin;
  const fs::path archive(chemin);
  std::string dossier = archive.parent_path().string() + "/";
  std::string nom;
  if (!DecompacterArchive(chemin, dossier, false, nom, ".zek", true, AMessage)) return {};
  return (archive.parent_path() / nom).string();
}

TTraitementDiffereRestaurationArchive::TTraitementDiffereRestaurationArchive(std::string AALire,
                                                                             std::string ABaseEnService,
                                                                             std::string ANouveauNom)
    : FALire(std::move(AALire)), FBaseEnService(std::move(ABaseEnService)), FNouveauNom(std::move(ANouveauNom)) {}

bool TTraitementDiffereRestaurationArchive::ExecuterTraitement() {
  const int32_t lue = OuvrirBaseAffichee(FALire, 0, FNouveauNom);
  if (lue == kBaseAfficheeLue) return true;
  if (lue == kBaseAfficheeNonLue) {
    JournaliserEchec("Base", "Restauration", FALire + " illisible : " + FBaseEnService + " relue");
    if (OuvrirBaseAffichee(FBaseEnService, 0) != kBaseAfficheeLue)
      JournaliserEchec("Base", "Restauration", FBaseEnService + " ne peut pas être relue");
  }
  return false;
}

}  // namespace korvo
