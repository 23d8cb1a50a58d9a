#include "CommunProduits/ImportExportEcrans/FicheImportSQLZK.h"

#include <cmath>
#include <filesystem>

#include "CommunProduits/ImportExport/I_ViewImportAutomatique.h"
#include "CommunProduits/ImportExport/ImportSQLAutomatique.h"
#include "CommunProduits/ImportExportEcrans/AffichageModalEcrans.h"
#include "CommunProduits/ImportExportEcrans/FrameParametresAutomatique.h"
#include "Librairies/LibrairiesKorvo/GestionMessageSimple.h"
#include "Librairies/LibrairiesKorvo/Journaux/JournalisationEchecs.h"
#include "bases/ListeNetBases.h"
#include "planning/entites/ServiceZK_ImportSQL.h"
#include "planning/importexport/SupImportExportOptionsZK.h"
#include "planning/schema/BaseXiZK.h"
#include "planning/schema/ParametresZK_ImportSQL.h"

namespace korvo {

namespace fs = std::filesystem;

TContexteImportSQL ContexteImportSQL(TBaseXiZK& ABase) {
  TContexteImportSQL contexte;
  contexte.Parametres = ABase.ParametresImportSQL;
  if (TListeProxiesServicesInvocables* liste = ABase.ListeProxies())
    contexte.Service = liste->GetService<IServiceImportSQL>();
  if (TRef<IListeNetBases> bases = GetListeNetBases()) contexte.DossierBase = bases->RepertoireBaseDuRang(0);
  return contexte;
}

TFicheImportSQLZK::TFicheImportSQLZK(QWidget* AOwner) : TFicheImportSQL(AOwner) {}

std::unique_ptr<TViewImportBase> TFicheImportSQLZK::CreerVueBase() {
  TRef<IFabriqueViewImportAutomatique> fabrique = GetFabriqueViewImportAutomatique();
  if (!fabrique) return nullptr;
  return fabrique->CreerViewImportAutomatique();
}

std::unique_ptr<TOptionsFormatImportExport> TFicheImportSQLZK::CreerOptionsFormat() {
  return std::make_unique<TOptionsFormatImportZK>();
}

int32_t TFicheImportSQLZK::GetTableInitiale() {
  const int32_t position = FVueBase ? FVueBase->GetPositionParNomRefTable("Enseignants") : -1;
  return position >= 0 ? position : 0;
}

TypeImportAsciiAutomatique TFicheImportSQLZK::TypeCourant() const {
  auto* vue = dynamic_cast<TViewImportBaseAutomatique*>(FVueBase.get());
  return vue ? vue->GetTypeImportAutoTableCourante() : tiaEnseignant;
}

bool TFicheImportSQLZK::DemanderSauvegardeFormat() {
  return AfficherMessageSimple(true, LireChaine(FicheImportSQLZK_RS_QuestionSauvegarde), {}, GenreMessageConfirmation,
                               BoutonOui | BoutonNon) == mrYes;
}

bool TFicheImportSQLZK::ChargerParametresAuto() {
  if (!TFicheImportSQL::ChargerParametresAuto()) return false;
  FParametresAuto = FContexte.Parametres ? FContexte.Parametres->GetRec(TypeCourant()) : TParametresImportAutoSQL{};
  FFrameAuto->SetActif(FParametresAuto.Actif);
  FFrameAuto->SetHeureFixe(FParametresAuto.Frequence == FE_HeureFixe);
  FFrameAuto->SetHeure(FParametresAuto.Heure);
  FFrameAuto->SetIntervalle(TypeDuree::DepuisEntier(FParametresAuto.Intervalle, 24));
  return true;
}

bool TFicheImportSQLZK::EnregistrerParametresAuto() {
  const bool modifies = FParametresAutoModifies;
  if (!TFicheImportSQL::EnregistrerParametresAuto() || !modifies) return false;
  TParametresImportAutoSQL p;
  // The service takes a plain name: the format file is looked for in the folder of the formats.
  p.NomFormat = fs::path(FFichierFormat).filename().string();
  p.Actif = FFrameAuto->Actif();
  p.Frequence = FFrameAuto->HeureFixe() ? FE_HeureFixe : FE_IntervalleRegulier;
  p.Heure = FFrameAuto->Heure();
  p.Intervalle = static_cast<int32_t>(std::lround(FFrameAuto->Intervalle().EnNombre(24)));
  if (!FContexte.Service) return false;
  try {
    FContexte.Service->ModifierParametres(TypeCourant(), p.NomFormat, p.Actif, p.Frequence, p.Heure, p.Intervalle);
  } catch (const std::exception& e) {
    IgnorerException(e, "the automatic SQL import settings stay as they were");
    return false;
  }
  FParametresAuto = p;
  return true;
}

void TFicheImportSQLZK::ValiderParametresAuto() {
  if (!FModeAutomatique || !FFrameAuto || !FParametresAutoModifies) return;
  if (!EnregistrerParametresAuto() || !FContexte.Parametres) return;
  try {
    ImporterSQLAutomatique(*FContexte.Parametres, TypeCourant(), FE_HeureFixe, true,
                           fs::path(FFichierFormat).parent_path());
  } catch (const std::exception& e) {
    AfficherMessageSimple(true, e.what(), LireChaine(FicheImportSQL_RS_Titre), GenreMessageInformation, BoutonFermer);
  }
}

void AfficherImportSQL(bool AModeAutomatique, const TContexteImportSQL& AContexte) {
  auto fiche = std::make_unique<TFicheImportSQLZK>();
  fiche->SetModeAutomatique(AModeAutomatique);
  fiche->SetContexte(AContexte);
  fiche->Ouvrir(AContexte.DossierBase);
  AfficherModalementEcranImportExport(*fiche);
}

}  // namespace korvo
