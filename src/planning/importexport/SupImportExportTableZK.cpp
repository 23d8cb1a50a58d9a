#include "planning/importexport/SupImportExportTableZK.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <string_view>

#include "CommunProduits/ImportExport/ChampsDatesListesFamilles.h"
#include "Librairies/LibrairiesKorvo/Chaine.h"
#include "bases/I_GestionUtilisateurConnecte.h"
#include "planning/requetes/FabriqueRequetesZK.h"
#include "planning/requetes/RequetesAdministreUtilisateur.h"
#include "planning/schema/BaseXiZK.h"
#include "planning/schema/TableZK_StatutProfesseur.h"
#include "tables/I_TransactionBase.h"

namespace korvo {

KORVO_RS(SupImportExportTableZK, MatiereCree, "Une matière a été ajoutée");
KORVO_RS(SupImportExportTableZK, MatiereCrees, "%d matières ont été ajoutées");
KORVO_RS(SupImportExportTableZK, MatiereModif, "Une modification a été apportée sur une matière");
KORVO_RS(SupImportExportTableZK, MatiereModifs, "%d modifications ont été réalisées sur les matières");
KORVO_RS(SupImportExportTableZK, CursusCree, "Un cursus a été ajouté");
KORVO_RS(SupImportExportTableZK, CursusCrees, "%d cursus ont été ajoutés");
KORVO_RS(SupImportExportTableZK, CursusModif, "Un cursus a été modifié");
KORVO_RS(SupImportExportTableZK, CursusModifs, "%d cursus ont été modifiés");
KORVO_RS(SupImportExportTableZK, ModuleCree, "Un module a été ajouté");
KORVO_RS(SupImportExportTableZK, ModuleCrees, "%d modules ont été ajoutés");
KORVO_RS(SupImportExportTableZK, ModuleModif, "Un module a été modifié");
KORVO_RS(SupImportExportTableZK, ModuleModifs, "%d modules ont été modifiés");
KORVO_RS(SupImportExportTableZK, CalendrierCree, "Un calendrier a été ajoutée");
KORVO_RS(SupImportExportTableZK, CalendrierCrees, "%d calendriers ont été ajoutées");
KORVO_RS(SupImportExportTableZK, PeriodeCree, "Une période de calendrier a été ajoutée");
KORVO_RS(SupImportExportTableZK, PeriodeCrees, "%d périodes de calendrier ont été ajoutées");
KORVO_RS(SupImportExportTableZK, PeriodeModif, "Une période de calendrier a été modifiée");
KORVO_RS(SupImportExportTableZK, PeriodeModifs, "%d période de calendrier ont été modifiées");
KORVO_RS(SupImportExportTableZK, SalleCree, "Une salle a été ajoutée");
KORVO_RS(SupImportExportTableZK, SalleCrees, "%d salles ont été ajoutées");
KORVO_RS(SupImportExportTableZK, SalleModif, "Une salle a été modifiée");
KORVO_RS(SupImportExportTableZK, SalleModifs, "%d salles ont été modifiées");
KORVO_RS(SupImportExportTableZK, GroupeSalleCree, "Un groupe de salles a été ajouté");
KORVO_RS(SupImportExportTableZK, GroupeSalleCrees, "%d groupes de salles ont été ajoutés");
KORVO_RS(SupImportExportTableZK, GroupeCree, "Un regroupement a été ajouté");
KORVO_RS(SupImportExportTableZK, GroupeCrees, "%d regroupements ont été ajoutés");
KORVO_RS(SupImportExportTableZK, GroupeModif, "Un regroupement a été modifié");
KORVO_RS(SupImportExportTableZK, GroupeModifs, "%d regroupements ont été modifiés");
KORVO_RS(SupImportExportTableZK, ComposanteCree, "Une composante de regroupement a été ajoutée");
KORVO_RS(SupImportExportTableZK, ComposanteCrees, "%d composantes de regroupement ont été ajoutées");
KORVO_RS(SupImportExportTableZK, DiplomeCree, "Une promotion a été ajoutée");
KORVO_RS(SupImportExportTableZK, DiplomeCrees, "%d promotions ont été ajoutées");
KORVO_RS(SupImportExportTableZK, DiplomeModif, "Une promotion a été modifiée");
KORVO_RS(SupImportExportTableZK, DiplomeModifs, "%d promotions ont été modifiées");
KORVO_RS(SupImportExportTableZK, TDCree, "Un TD a été ajouté");
KORVO_RS(SupImportExportTableZK, TDCrees, "%d TD ont été ajoutés");
KORVO_RS(SupImportExportTableZK, TDModif, "Un TD a été modifié");
KORVO_RS(SupImportExportTableZK, TDModifs, "%d TD ont été modifiés");
KORVO_RS(SupImportExportTableZK, OptionCree, "Une option a été ajoutée");
KORVO_RS(SupImportExportTableZK, OptionCrees, "%d options ont été ajoutées");
KORVO_RS(SupImportExportTableZK, OptionModif, "Une option a été modifiée");
KORVO_RS(SupImportExportTableZK, OptionModifs, "%d options ont été modifiées");
KORVO_RS(SupImportExportTableZK, EleveCree, "Un étudiant a été ajouté");
KORVO_RS(SupImportExportTableZK, EleveCrees, "%d étudiants ont été ajoutés");
KORVO_RS(SupImportExportTableZK, EleveModif, "Une modification a été réalisée sur un étudiant");
KORVO_RS(SupImportExportTableZK, EleveModifs, "%d modifications ont été réalisées sur les étudiants");
KORVO_RS(SupImportExportTableZK, EleveHomonymeCree, "Un étudiant homonyme a été créé");
KORVO_RS(SupImportExportTableZK, EleveHomonymeCrees, "%d étudiants homonymes ont été créés");
KORVO_RS(SupImportExportTableZK, ProfesseurCree, "Un enseignant a été ajouté");
KORVO_RS(SupImportExportTableZK, ProfesseurCrees, "%d enseignants ont été ajoutés");
KORVO_RS(SupImportExportTableZK, ProfesseurModif, "Une modification a été réalisée sur un enseignant");
KORVO_RS(SupImportExportTableZK, ProfesseurModifs, "%d modifications ont été réalisées sur les enseignants");
KORVO_RS(SupImportExportTableZK, ProfHomonymeCree, "Un enseignant homonyme a été créé");
KORVO_RS(SupImportExportTableZK, ProfHomonymeCrees, "%d enseignants homonymes ont été créés");
KORVO_RS(SupImportExportTableZK, CoursCree, "Un cours a été ajouté");
KORVO_RS(SupImportExportTableZK, CoursCrees, "%d cours ont été ajoutés");
KORVO_RS(SupImportExportTableZK, CoursModif, "Un cours a été modifié");
KORVO_RS(SupImportExportTableZK, CoursModifs, "%d cours ont été modifiés");
KORVO_RS(SupImportExportTableZK, PartitionCree, "Une partition a été ajoutée");
KORVO_RS(SupImportExportTableZK, PartitionCrees, "%d partitions ont été ajoutées");
KORVO_RS(SupImportExportTableZK, SiteCree, "Un site a été ajouté");
KORVO_RS(SupImportExportTableZK, SiteCrees, "%d sites ont été ajoutés");
KORVO_RS(SupImportExportTableZK, TypologieCoursCree, "Une typologie de cours a été ajoutée");
KORVO_RS(SupImportExportTableZK, TypologieCoursCrees, "%d typologies de cours ont été ajoutées");
KORVO_RS(SupImportExportTableZK, CiviliteCree, "Une civilité a été ajoutée");
KORVO_RS(SupImportExportTableZK, CiviliteCrees, "%d civilités ont été ajoutées");
KORVO_RS(SupImportExportTableZK, NationaliteCree, "Une nationalité a été ajoutée");
KORVO_RS(SupImportExportTableZK, NationaliteCrees, "%d nationalités ont été ajoutées");
KORVO_RS(SupImportExportTableZK, LieuCree, "Un lieu a été ajouté");
KORVO_RS(SupImportExportTableZK, LieuCrees, "%d lieux ont été ajoutés");
KORVO_RS(SupImportExportTableZK, MauvaisNNICree, "Un numéro national a été ignoré car il existe déjà");
KORVO_RS(SupImportExportTableZK, MauvaisNNICrees, "%d numéros nationaux ont été ignorés car déjà existant");
KORVO_RS(SupImportExportTableZK, VilleCree, "Une ville a été ajoutée");
KORVO_RS(SupImportExportTableZK, VilleCrees, "%d villes ont été ajoutées");
KORVO_RS(SupImportExportTableZK, ProvinceCree, "Une province a été ajoutée");
KORVO_RS(SupImportExportTableZK, ProvinceCrees, "%d provinces ont été ajoutées");
KORVO_RS(SupImportExportTableZK, AdmissionCree, "Une modalité d'admission a été ajoutée");
KORVO_RS(SupImportExportTableZK, AdmissionCrees, "%d modalités d'admission ont été ajoutées");
KORVO_RS(SupImportExportTableZK, PonderationCree, "Une pondération a été ajoutée");
KORVO_RS(SupImportExportTableZK, PonderationCrees, "%d pondérations ont été ajoutées");
KORVO_RS(SupImportExportTableZK, FamilleCree, "Une famille a été ajoutée");
KORVO_RS(SupImportExportTableZK, FamilleCrees, "%d familles ont été ajoutées");
KORVO_RS(SupImportExportTableZK, SousFamilleCree, "Une rubrique a été ajoutée");
KORVO_RS(SupImportExportTableZK, SousFamilleCrees, "%d rubriques ont été ajoutées");
KORVO_RS(SupImportExportTableZK, LienTDOptionCree, "Un lien entre TD ou Option a été ajouté");
KORVO_RS(SupImportExportTableZK, LienTDOptionCrees, "%d liens ont entre TD et Options ont été ajoutés");
KORVO_RS(SupImportExportTableZK, PaysCree, "Un pays a été ajouté");
KORVO_RS(SupImportExportTableZK, PaysCrees, "%d pays ont été ajoutés");
KORVO_RS(SupImportExportTableZK, ParenteCree, "Un lien de parenté à été ajouté");
KORVO_RS(SupImportExportTableZK, ParenteCrees, "%d lien de parenté ont été ajoutés");
KORVO_RS(SupImportExportTableZK, ProfessionCree, "Une profession a été ajoutée");
KORVO_RS(SupImportExportTableZK, ProfessionCrees, "%d professions ont été ajoutées");
KORVO_RS(SupImportExportTableZK, SituationCree, "Une situation professionnelle a été ajoutée");
KORVO_RS(SupImportExportTableZK, SituationCrees, "%d situations professionnelles ont été ajoutées");
KORVO_RS(SupImportExportTableZK, ResponsableCree, "Un parent a été ajouté");
KORVO_RS(SupImportExportTableZK, ResponsableCrees, "%d parents ont été ajoutés");
KORVO_RS(SupImportExportTableZK, ResponsableModif, "Un parent a été modifié");
KORVO_RS(SupImportExportTableZK, ResponsableModifs, "%d parents ont été modifiés");
KORVO_RS(SupImportExportTableZK, RespHomonymeCree, "Un parent homonyme a été ajouté");
KORVO_RS(SupImportExportTableZK, RespHomonymeCrees, "%d parents homonymes ont été ajoutés");
KORVO_RS(SupImportExportTableZK, RespIgnoreCree, "Un parent a été ignoré");
KORVO_RS(SupImportExportTableZK, RespIgnoreCrees, "%d parents ont été ignorés");
KORVO_RS(SupImportExportTableZK, MatierePersoCree, "Une personnalisation de matière a été ajoutée");
KORVO_RS(SupImportExportTableZK, MatierePersoCrees, "%d personnalisations de matière ont été ajoutées");
KORVO_RS(SupImportExportTableZK, MatierePersoModif, "Une personnalisation de matière a été modifiée");
KORVO_RS(SupImportExportTableZK, MatierePersoModifs, "%d personnalisations de matière ont été modifiées");
KORVO_RS(SupImportExportTableZK, LogisticienCree, "Un appariteur a été ajouté");
KORVO_RS(SupImportExportTableZK, LogisticienCrees, "%d appariteurs ont été ajoutés");
KORVO_RS(SupImportExportTableZK, LogisticienModif, "Un appariteur a été modifié");
KORVO_RS(SupImportExportTableZK, LogisticienModifs, "%d appariteurs ont été modifiés");
KORVO_RS(SupImportExportTableZK, EntrepriseCree, "Une entreprise a été ajoutée");
KORVO_RS(SupImportExportTableZK, EntrepriseCrees, "%d entreprises ont été ajoutées");
KORVO_RS(SupImportExportTableZK, EntrepriseModif, "Une entreprise a été modifiée");
KORVO_RS(SupImportExportTableZK, EntrepriseModifs, "%d entreprises ont été modifiées");
KORVO_RS(SupImportExportTableZK, StageCree, "Un stage a été ajouté");
KORVO_RS(SupImportExportTableZK, StageCrees, "%d stages ont été ajoutés");
KORVO_RS(SupImportExportTableZK, StageModif, "Un stage a été modifié");
KORVO_RS(SupImportExportTableZK, StageModifs, "%d stages ont été modifiés");
KORVO_RS(SupImportExportTableZK, ErrStageCree,
         "Une ligne n'a pas pu être importée car l'étudiant n'existe pas dans la base");
KORVO_RS(SupImportExportTableZK, ErrStageCrees,
         "%d lignes n'ont pas pu être importées car l'étudiant n'existe pas dans la base");
KORVO_RS(SupImportExportTableZK, MaitreDeStageCree, "Un maître de stage a été ajouté");
KORVO_RS(SupImportExportTableZK, MaitreDeStageCrees, "%d maîtres de stage ont été ajoutés");
KORVO_RS(SupImportExportTableZK, MaitreDeStageModif, "Un maître de stage a été modifié");
KORVO_RS(SupImportExportTableZK, MaitreDeStageModifs, "%d maîtres de stage ont été modifiés");
KORVO_RS(SupImportExportTableZK, ActiviteCree, "Un domaine professionnel a été ajouté");
KORVO_RS(SupImportExportTableZK, ActiviteCrees, "%d domaines professionnels ont été ajoutés");
KORVO_RS(SupImportExportTableZK, FonctionEntCree, "Une fonction en entreprise a été ajoutée");
KORVO_RS(SupImportExportTableZK, FonctionEntCrees, "%d fonctions en entreprise ont été ajoutées");
KORVO_RS(SupImportExportTableZK, ErrIdCASCree, "Une erreur pendant la création : Id CAS existe déjà");
KORVO_RS(SupImportExportTableZK, ErrIdCASCrees, "%d erreurs pendant la création : Id CAS existe déjà");
KORVO_RS(SupImportExportTableZK, ErrIdCASModif, "Une erreur en modification : Id CAS existe déjà");
KORVO_RS(SupImportExportTableZK, ErrIdCASModifs, "%d erreurs en modification : Id CAS existe déjà");

const std::vector<TypeMessageRapportImport>& MessagesRapportImportZK() {
  static const std::vector<TypeMessageRapportImport> messages = {
      {"Matiere", &SupImportExportTableZK_RS_MatiereCree, &SupImportExportTableZK_RS_MatiereCrees,
       &SupImportExportTableZK_RS_MatiereModif, &SupImportExportTableZK_RS_MatiereModifs},
      {"Cursus", &SupImportExportTableZK_RS_CursusCree, &SupImportExportTableZK_RS_CursusCrees,
       &SupImportExportTableZK_RS_CursusModif, &SupImportExportTableZK_RS_CursusModifs},
      {"Module", &SupImportExportTableZK_RS_ModuleCree, &SupImportExportTableZK_RS_ModuleCrees,
       &SupImportExportTableZK_RS_ModuleModif, &SupImportExportTableZK_RS_ModuleModifs},
      {"Calendrier", &SupImportExportTableZK_RS_CalendrierCree, &SupImportExportTableZK_RS_CalendrierCrees, nullptr,
       nullptr},
      {"Periode", &SupImportExportTableZK_RS_PeriodeCree, &SupImportExportTableZK_RS_PeriodeCrees,
       &SupImportExportTableZK_RS_PeriodeModif, &SupImportExportTableZK_RS_PeriodeModifs},
      {"Salle", &SupImportExportTableZK_RS_SalleCree, &SupImportExportTableZK_RS_SalleCrees,
       &SupImportExportTableZK_RS_SalleModif, &SupImportExportTableZK_RS_SalleModifs},
      {"GroupeSalle", &SupImportExportTableZK_RS_GroupeSalleCree, &SupImportExportTableZK_RS_GroupeSalleCrees, nullptr,
       nullptr},
      {"Groupe", &SupImportExportTableZK_RS_GroupeCree, &SupImportExportTableZK_RS_GroupeCrees,
       &SupImportExportTableZK_RS_GroupeModif, &SupImportExportTableZK_RS_GroupeModifs},
      {"Composante", &SupImportExportTableZK_RS_ComposanteCree, &SupImportExportTableZK_RS_ComposanteCrees, nullptr,
       nullptr},
      {"Diplome", &SupImportExportTableZK_RS_DiplomeCree, &SupImportExportTableZK_RS_DiplomeCrees,
       &SupImportExportTableZK_RS_DiplomeModif, &SupImportExportTableZK_RS_DiplomeModifs},
      {"TD", &SupImportExportTableZK_RS_TDCree, &SupImportExportTableZK_RS_TDCrees, &SupImportExportTableZK_RS_TDModif,
       &SupImportExportTableZK_RS_TDModifs},
      {"Option", &SupImportExportTableZK_RS_OptionCree, &SupImportExportTableZK_RS_OptionCrees,
       &SupImportExportTableZK_RS_OptionModif, &SupImportExportTableZK_RS_OptionModifs},
      {"Eleve", &SupImportExportTableZK_RS_EleveCree, &SupImportExportTableZK_RS_EleveCrees,
       &SupImportExportTableZK_RS_EleveModif, &SupImportExportTableZK_RS_EleveModifs},
      {"EleveHomonyme", &SupImportExportTableZK_RS_EleveHomonymeCree, &SupImportExportTableZK_RS_EleveHomonymeCrees,
       nullptr, nullptr},
      {"Professeur", &SupImportExportTableZK_RS_ProfesseurCree, &SupImportExportTableZK_RS_ProfesseurCrees,
       &SupImportExportTableZK_RS_ProfesseurModif, &SupImportExportTableZK_RS_ProfesseurModifs},
      {"ProfHomonyme", &SupImportExportTableZK_RS_ProfHomonymeCree, &SupImportExportTableZK_RS_ProfHomonymeCrees,
       nullptr, nullptr},
      {"Cours", &SupImportExportTableZK_RS_CoursCree, &SupImportExportTableZK_RS_CoursCrees,
       &SupImportExportTableZK_RS_CoursModif, &SupImportExportTableZK_RS_CoursModifs},
      {"Partition", &SupImportExportTableZK_RS_PartitionCree, &SupImportExportTableZK_RS_PartitionCrees, nullptr,
       nullptr},
      {"Site", &SupImportExportTableZK_RS_SiteCree, &SupImportExportTableZK_RS_SiteCrees, nullptr, nullptr},
      {"TypologieCours", &SupImportExportTableZK_RS_TypologieCoursCree, &SupImportExportTableZK_RS_TypologieCoursCrees,
       nullptr, nullptr},
      {"Civilite", &SupImportExportTableZK_RS_CiviliteCree, &SupImportExportTableZK_RS_CiviliteCrees, nullptr, nullptr},
      {"Nationalite", &SupImportExportTableZK_RS_NationaliteCree, &SupImportExportTableZK_RS_NationaliteCrees, nullptr,
       nullptr},
      {"Lieu", &SupImportExportTableZK_RS_LieuCree, &SupImportExportTableZK_RS_LieuCrees, nullptr, nullptr},
      {"Mauvais NNI", &SupImportExportTableZK_RS_MauvaisNNICree, &SupImportExportTableZK_RS_MauvaisNNICrees, nullptr,
       nullptr},
      {"Ville", &SupImportExportTableZK_RS_VilleCree, &SupImportExportTableZK_RS_VilleCrees, nullptr, nullptr},
      {"Province", &SupImportExportTableZK_RS_ProvinceCree, &SupImportExportTableZK_RS_ProvinceCrees, nullptr, nullptr},
      {"Admission", &SupImportExportTableZK_RS_AdmissionCree, &SupImportExportTableZK_RS_AdmissionCrees, nullptr,
       nullptr},
      {"Ponderation", &SupImportExportTableZK_RS_PonderationCree, &SupImportExportTableZK_RS_PonderationCrees, nullptr,
       nullptr},
      {"Famille", &SupImportExportTableZK_RS_FamilleCree, &SupImportExportTableZK_RS_FamilleCrees, nullptr, nullptr},
      {"SousFamille", &SupImportExportTableZK_RS_SousFamilleCree, &SupImportExportTableZK_RS_SousFamilleCrees, nullptr,
       nullptr},
      {"LienTDOption", &SupImportExportTableZK_RS_LienTDOptionCree, &SupImportExportTableZK_RS_LienTDOptionCrees,
       nullptr, nullptr},
      {"Pays", &SupImportExportTableZK_RS_PaysCree, &SupImportExportTableZK_RS_PaysCrees, nullptr, nullptr},
      {"Parente", &SupImportExportTableZK_RS_ParenteCree, &SupImportExportTableZK_RS_ParenteCrees, nullptr, nullptr},
      {"Profession", &SupImportExportTableZK_RS_ProfessionCree, &SupImportExportTableZK_RS_ProfessionCrees, nullptr,
       nullptr},
      {"Situation", &SupImportExportTableZK_RS_SituationCree, &SupImportExportTableZK_RS_SituationCrees, nullptr,
       nullptr},
      {"Responsable", &SupImportExportTableZK_RS_ResponsableCree, &SupImportExportTableZK_RS_ResponsableCrees,
       &SupImportExportTableZK_RS_ResponsableModif, &SupImportExportTableZK_RS_ResponsableModifs},
      {"RespHomonyme", &SupImportExportTableZK_RS_RespHomonymeCree, &SupImportExportTableZK_RS_RespHomonymeCrees,
       nullptr, nullptr},
      {"RespIgnore", &SupImportExportTableZK_RS_RespIgnoreCree, &SupImportExportTableZK_RS_RespIgnoreCrees, nullptr,
       nullptr},
      {"MatierePerso", &SupImportExportTableZK_RS_MatierePersoCree, &SupImportExportTableZK_RS_MatierePersoCrees,
       &SupImportExportTableZK_RS_MatierePersoModif, &SupImportExportTableZK_RS_MatierePersoModifs},
      {"Logisticien", &SupImportExportTableZK_RS_LogisticienCree, &SupImportExportTableZK_RS_LogisticienCrees,
       &SupImportExportTableZK_RS_LogisticienModif, &SupImportExportTableZK_RS_LogisticienModifs},
      {"Entreprise", &SupImportExportTableZK_RS_EntrepriseCree, &SupImportExportTableZK_RS_EntrepriseCrees,
       &SupImportExportTableZK_RS_EntrepriseModif, &SupImportExportTableZK_RS_EntrepriseModifs},
      {"Stage", &SupImportExportTableZK_RS_StageCree, &SupImportExportTableZK_RS_StageCrees,
       &SupImportExportTableZK_RS_StageModif, &SupImportExportTableZK_RS_StageModifs},
      {"ErrStage", &SupImportExportTableZK_RS_ErrStageCree, &SupImportExportTableZK_RS_ErrStageCrees, nullptr, nullptr},
      {"MaitreDeStage", &SupImportExportTableZK_RS_MaitreDeStageCree, &SupImportExportTableZK_RS_MaitreDeStageCrees,
       &SupImportExportTableZK_RS_MaitreDeStageModif, &SupImportExportTableZK_RS_MaitreDeStageModifs},
      {"Activite", &SupImportExportTableZK_RS_ActiviteCree, &SupImportExportTableZK_RS_ActiviteCrees, nullptr, nullptr},
      {"FonctionEnt", &SupImportExportTableZK_RS_FonctionEntCree, &SupImportExportTableZK_RS_FonctionEntCrees, nullptr,
       nullptr},
      {"ErrIdCAS", &SupImportExportTableZK_RS_ErrIdCASCree, &SupImportExportTableZK_RS_ErrIdCASCrees,
       &SupImportExportTableZK_RS_ErrIdCASModif, &SupImportExportTableZK_RS_ErrIdCASModifs},
  };
  return messages;
}

bool EstEntiteRapportIgnoree(const std::string& AEntite) {
  static constexpr std::array<std::string_view, 4> ignorees = {"Mauvais NNI", "RespIgnore", "ErrStage", "ErrIdCAS"};
  return std::any_of(ignorees.begin(), ignorees.end(), [&](std::string_view e) { return EgalesSansCasse(e, AEntite); });
}

void TExportZK::DeclarerChamps() {
  FXiBase = GetBaseXiZK();
  FSurExportAutomatique = false;
}

bool TExportZK::AvancerLigneParFamille(int32_t& ALigne, int32_t& ASousLigne, bool AParFamille,
                                       int32_t ANombreFamilles) {
  if (ALigne < 1) {
    ALigne = 1;
    return false;
  }
  if (AParFamille) {
    if (++ASousLigne <= ANombreFamilles) return true;
    ASousLigne = 1;
  }
  ++ALigne;
  return false;
}

std::string TExportZK::NumeroLigne(int32_t ALigne, int32_t ASousLigne, bool AAvecSousLigne) {
  char numero[32];
  if (AAvecSousLigne)
    std::snprintf(numero, sizeof(numero), "%d.%3.3d", ALigne, ASousLigne);
  else
    std::snprintf(numero, sizeof(numero), "%d", ALigne);
  return numero;
}

void TImportZK::DeclarerChamps() {
  FXiBase = GetBaseXiZK();
  FSurImportAutomatique = false;
}

void TImportZK::CompterCreationsFamilles(const TChampImportFamille& AFamille) {
  if (AFamille.NbCreationFamille() > 0) AjouterCreationEntite("Famille", false, AFamille.NbCreationFamille());
  if (AFamille.NbCreationSousFamille() > 0)
    AjouterCreationEntite("SousFamille", false, AFamille.NbCreationSousFamille());
}

void TImportZK::InitialiserImport(TCorrespondanceImport& ACorresp) {
  TImportAvecRapport::InitialiserImport(ACorresp);
  InitialiserTexteRapport(MessagesRapportImportZK());
}

bool TImportZK::EstAdministrateur() const { return EstAdministrateurServeurEnCours(); }

bool EstAdministrateurServeurEnCours() {
  TRef<IGestionUtilisateurConnecte> gestion = GetGestionUtilisateurConnecte();
  const uint32_t utilisateur = gestion ? gestion->GetNumeroUtilisateur() : 0;
  if (utilisateur == 0) return true;
  const TBaseXiZK* base = GetBaseXiZK();
  if (!base) return false;
  const TRequetesZK* requetes = RequetesZK(*base);
  return requetes && requetes->AdministreUtilisateur &&
         requetes->AdministreUtilisateur->EstAdministrateurServeurCourant(utilisateur);
}

bool TImportZK::ValiderTuple(int32_t ANumeroLigne, TCorrespondanceImport& ACorresp,
                             const TypeHandlerImportExport& AHandlerErreur) {
  TRef<ITransactionBase> transaction = FXiBase ? FXiBase->CreerTransaction(false) : TRef<ITransactionBase>();
  const TypeEtatRapport rapport = EtatRapport();
  auto annuler = [&] {
    if (transaction) transaction->Rollback();
    RestaurerRapport(rapport, EstEntiteRapportIgnoree);
  };
  bool accepte = false;
  try {
    accepte = ValiderLigne(ANumeroLigne, ACorresp, AHandlerErreur);
  } catch (const Exception&) {
    annuler();
    return false;
  } catch (...) {
    annuler();
    throw;
  }
  if (!accepte) {
    annuler();
    return false;
  }
  if (transaction) transaction->Commit();
  return true;
}

std::string LibelleStatutProfesseur(uint32_t ANumero) {
  const TBaseXiZK* base = GetBaseXiZK();
  if (!base || !base->XiStatutProfesseur) return {};
  const TypeStatutProfesseur* statut = base->XiStatutProfesseur->Contenu(ANumero);
  return statut ? statut->Nom : std::string();
}

std::string LibelleStatutProfesseurCourant() {
  const TBaseXiZK* base = GetBaseXiZK();
  if (!base || !base->XiStatutProfesseur) return {};
  const auto* curseur = base->XiStatutProfesseur->Curseur();
  return curseur && curseur->NumeroCourant() != 0 ? curseur->Contenu.Nom : std::string();
}

}  // namespace korvo
