#include "CommunProduits/ArchivagesEtSauvegardes/InformationsBase.h"

#include <cstdio>
#include <filesystem>

#include "Librairies/LibrairiesKorvo/Format.h"

namespace korvo {

std::string TitreInformationsBase(const std::string& AFichierBase) {
  return Format(InformationsBase_RS_Titre, {std::filesystem::path(AFichierBase).stem().string()});
}

std::string TexteVersionBase(const TypeVersion& AVersion) {
  std::string texte = AVersion.NomApplication.empty() ? std::string() : AVersion.NomApplication + " ";
  return texte + TypeVersion::Create(AVersion, 4).EnChaine(".");
}

std::string TexteDateHeure(TDateTime ADate) {
  if (ADate.Valeur() == 0) return {};
  int32_t annee = 0, mois = 0, jour = 0, heures = 0, minutes = 0, secondes = 0, ms = 0;
  DecoderDate(ADate, annee, mois, jour);
  DecoderHeure(ADate, heures, minutes, secondes, ms);
  char texte[32];
  std::snprintf(texte, sizeof texte, "%02d/%02d/%04d %02d:%02d:%02d", jour, mois, annee, heures, minutes, secondes);
  return texte;
}

std::vector<std::string> LignesInformationsBase(const TCarteIdentiteZK& ACarte, const std::string& AVersion,
                                                const std::string& ADate, const std::string& ADossier,
                                                bool AAvecEmplacement) {
  std::vector<std::string> lignes{{}};
  lignes.push_back(LireChaine(InformationsBase_RS_Version) + "\t" + AVersion);
  lignes.push_back(LireChaine(InformationsBase_RS_DerniereModification) + "\t" + ADate);
  if (AAvecEmplacement) lignes.push_back(LireChaine(InformationsBase_RS_Emplacement) + "\t\t" + ADossier);
  lignes.insert(lignes.end(), {std::string(), std::string(), LireChaine(InformationsBase_RS_Recapitulatif)});
  auto compte = [&lignes](const TChaineRessource& ATexte, uint32_t ANombre) {
    lignes.push_back("\t" + Format(ATexte, {std::to_string(ANombre)}));
  };
  compte(InformationsBase_RS_Matieres, ACarte.NbMatieres);
  compte(InformationsBase_RS_Enseignants, ACarte.NbProfs);
  compte(InformationsBase_RS_Promotions, ACarte.NbClasses);
  compte(InformationsBase_RS_TDs, ACarte.NbTDs);
  compte(InformationsBase_RS_Options, ACarte.NbOptions);
  compte(InformationsBase_RS_Regroupements, ACarte.NbGroupes);
  compte(InformationsBase_RS_Salles, ACarte.NbSalles);
  if (ACarte.AvecGestionSites) compte(InformationsBase_RS_Sites, ACarte.NbSites);
  if (ACarte.AvecGestionEleves) {
    compte(InformationsBase_RS_Etudiants, ACarte.NbEleves);
    compte(InformationsBase_RS_Parents, ACarte.NbResponsables);
    compte(InformationsBase_RS_AbsencesEtudiants, ACarte.NbAbsencesEleves);
    compte(InformationsBase_RS_Devoirs, ACarte.NbDevoirs);
    compte(InformationsBase_RS_Notes, ACarte.NbNotes);
    compte(InformationsBase_RS_Appreciations, ACarte.NbAppreciations);
  }
  compte(InformationsBase_RS_Cours, ACarte.NbCours);
  if (ACarte.AvecGestionCursus) {
    compte(InformationsBase_RS_Modules, ACarte.NbModules);
    compte(InformationsBase_RS_Cursus, ACarte.NbCursus);
  }
  compte(InformationsBase_RS_Demandes, ACarte.NbDemandes);
  compte(InformationsBase_RS_Contenus, ACarte.NbProgrammes);
  compte(InformationsBase_RS_DocumentsJoints, ACarte.NbDocJoint);
  return lignes;
}

}  // namespace korvo
