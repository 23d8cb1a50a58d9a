#include "CommunProduits/ImportExport/ImportExportAutomatique.h"

#include <array>
#include <cmath>
#include <filesystem>
#include <memory>
#include <tuple>

#include "CommunProduits/ImportExport/I_ViewExportAutomatique.h"
#include "CommunProduits/ImportExport/I_ViewImportAutomatique.h"
#include "CommunProduits/ImportExport/ImportExportSauvegardeFormat.h"
#include "CommunProduits/ImportExport/ImportSQLAutomatique.h"
#include "CommunProduits/ImportExport/ImportSimulation.h"
#include "Librairies/LibrairiesKorvo/FenetrePatience.h"
#include "Librairies/LibrairiesKorvo/Fichiers/KvFile.h"
#include "Librairies/LibrairiesKorvo/Format.h"
#include "Librairies/LibrairiesKorvo/GestionMessageSimple.h"
#include "Librairies/LibrairiesKorvo/I_JournalEvenements.h"
#include "planning/schema/ParametresZK_ExportTexte.h"
#include "planning/schema/ParametresZK_ImportTexte.h"
#include "planning/schema/TableCP_Imports.h"
#include "planning/schema/Type_Messages.h"
#include "planning/services/ServicesImportsCP.h"

namespace korvo {

KORVO_RS(ImportExportAutomatique, LibelleMatieres, "Matières");
KORVO_RS(ImportExportAutomatique, LibelleEnseignants, "Enseignants");
KORVO_RS(ImportExportAutomatique, LibelleGroupes, "Regroupements");
KORVO_RS(ImportExportAutomatique, LibellePromotions, "Promotions");
KORVO_RS(ImportExportAutomatique, LibelleSalles, "Salles");
KORVO_RS(ImportExportAutomatique, LibelleEtudiants, "Etudiants");
KORVO_RS(ImportExportAutomatique, LibelleCursus, "Cursus et Modules");
KORVO_RS(ImportExportAutomatique, LibelleCours, "Cours");
KORVO_RS(ImportExportAutomatique, LibelleCalendriers, "Calendriers");
KORVO_RS(ImportExportAutomatique, LibelleBaseStatutaire, "Base statutaire");
KORVO_RS(ImportExportAutomatique, LibelleMatieresPerso, "Matières personnalisées");
KORVO_RS(ImportExportAutomatique, LibelleLienTDOptions, "Liens entre TD/Options");
KORVO_RS(ImportExportAutomatique, LibelleParents, "Parents");
KORVO_RS(ImportExportAutomatique, LibelleLogisticiens, "Appariteurs");
KORVO_RS(ImportExportAutomatique, LibelleEntreprises, "Entreprises");
KORVO_RS(ImportExportAutomatique, LibelleMaitresDeStage, "Maîtres de stage");
KORVO_RS(ImportExportAutomatique, LibelleStages, "Stages");

namespace {

namespace fs = std::filesystem;

const std::array<const TChaineRessource*, NombreImportsAsciiAutomatiques> GLibelles{
    &ImportExportAutomatique_RS_LibelleMatieres,      &ImportExportAutomatique_RS_LibelleEnseignants,
    &ImportExportAutomatique_RS_LibelleGroupes,       &ImportExportAutomatique_RS_LibellePromotions,
    &ImportExportAutomatique_RS_LibelleSalles,        &ImportExportAutomatique_RS_LibelleEtudiants,
    &ImportExportAutomatique_RS_LibelleCursus,        &ImportExportAutomatique_RS_LibelleCours,
    &ImportExportAutomatique_RS_LibelleCalendriers,   &ImportExportAutomatique_RS_LibelleBaseStatutaire,
    &ImportExportAutomatique_RS_LibelleMatieresPerso, &ImportExportAutomatique_RS_LibelleLienTDOptions,
    &ImportExportAutomatique_RS_LibelleParents,       &ImportExportAutomatique_RS_LibelleLogisticiens,
    &ImportExportAutomatique_RS_LibelleEntreprises,   &ImportExportAutomatique_RS_LibelleMaitresDeStage,
    &ImportExportAutomatique_RS_LibelleStages};

void Journaliser(const TChaineRessource& ACategorie, bool AReussi, const std::string& ATitre,
                 const std::string& ATexte) {
  if (TRef<IJournauxEvenements> journaux = GetJournauxEvenements())
    journaux->EcrireEvenement(
        LireChaine(ACategorie),
        LireChaine(AReussi ? I_JournalEvenements_RS_PrioriteInfo : I_JournalEvenements_RS_PrioriteErreur), ATitre,
        ATexte, 1);
}

std::string TexteEchec(const std::string& ACause) { return LireChaine(ImportSQLAutomatique_RS_Echec) + ":" + ACause; }

// The outcome entry of a run.
void JournaliserRun(const TChaineRessource& ACategorie, bool AReussi, const std::string& ATitre) {
  Journaliser(ACategorie, AReussi, ATitre,
              LireChaine(AReussi ? ImportSQLAutomatique_RS_Succes : ImportSQLAutomatique_RS_Echec));
}

bool Programme(TypeFrequenceImportExport AFrequence) {
  return AFrequence == FE_HeureFixe || AFrequence == FE_IntervalleRegulier;
}

// A format file: the name given, a relative one taken in the folder; the default name of that folder when none.
fs::path FichierFormat(const std::string& ANomFormat, const fs::path& ADossier, const char* AParDefaut) {
  if (ANomFormat.empty()) return ADossier / AParDefaut;
  const fs::path nom(ANomFormat);
  return nom.is_absolute() ? nom : ADossier / nom;
}

bool Existe(const fs::path& AChemin) {
  std::error_code ec;
  return !AChemin.empty() && fs::is_regular_file(AChemin, ec);
}

}  // namespace

std::string LibelleImportAsciiAutomatique(TypeImportAsciiAutomatique AType) {
  return AType < NombreImportsAsciiAutomatiques ? LireChaine(*GLibelles[AType]) : std::string();
}

std::string CheminDuFichier(const std::string& AFichier) {
  const size_t p = AFichier.rfind('/');
  return p == std::string::npos ? std::string() : AFichier.substr(0, p + 1);
}

std::string NomDuFichier(const std::string& AFichier) {
  const size_t p = AFichier.rfind('/');
  return p == std::string::npos ? AFichier : AFichier.substr(p + 1);
}

bool ExecuterExportAutomatique(TypeExportAsciiAutomatique AType, const TParametresExportTexte& AParametres) {
  TRef<IFabriqueViewExportAutomatique> fabrique = GetFabriqueViewExportAutomatique();
  std::unique_ptr<TViewExportBaseAutomatique> vue = fabrique ? fabrique->CreerViewExportAutomatique() : nullptr;
  std::unique_ptr<TViewExportCible> cible = fabrique ? fabrique->CreerViewExportCible() : nullptr;
  std::string titre = Format(ImportExportAutomatique_RS_TitreExportAuto, {std::string()});
  bool reussi = false;
  try {
    if (vue && cible && vue->SetTableActivePourExportAutomatique(AType) && vue->ExportTableCourante()) {
      titre = Format(ImportExportAutomatique_RS_TitreExportAuto, {vue->LibelleTableCourante()});
      const TParametresExportAutoASCII reglages = AParametres.GetRec(AType);
      // The folder itself, whether or not the setting ends with its separator.
      const fs::path dossier(reglages.Repertoire);
      const fs::path format = FichierFormat(reglages.NomFormat, dossier, NomFormatExportAutoParDefaut);
      if (Existe(format)) {
        TImportExportSauvegardeFormat lecteur;
        lecteur.LireLesParametresDExport(format.string(), vue.get(), cible.get(), false);
      }
      fabrique->PreparerExportAutomatique(*vue, *cible);
      vue->SetNombreDeLignes(true);
      TPatience patience(titre);
      TFileStream flux((dossier / (reglages.NomFichier + reglages.Extension)).string(), TModeFichier::Creation);
      std::unique_ptr<TCibleExport> cibleExport = cible->InitCibleExport(flux, *vue->ViewTable(), false);
      std::unique_ptr<TCorrespondanceExport> correspondance = vue->CreerCorrespondanceExport();
      if (cibleExport && correspondance) {
        vue->ExportTableCourante()->LancerExport(*cibleExport, *correspondance, {}, patience.Fenetre());
        reussi = true;
      }
    }
  } catch (...) {
    JournaliserRun(ImportExportSauvegardeFormat_RS_CategorieExport, false, titre);
    throw;
  }
  JournaliserRun(ImportExportSauvegardeFormat_RS_CategorieExport, reussi, titre);
  return reussi;
}

void LancerExportAutomatique(const TParametresExportTexte& AParametres, TypeExportAsciiAutomatique AType,
                             TypeFrequenceImportExport AFrequence, bool AForcer) {
  std::string cause;
  bool lance = false;
  auto journaliserEchec = [&] {
    if (!lance)
      Journaliser(ImportExportSauvegardeFormat_RS_CategorieExport, false,
                  LireChaine(ImportExportAutomatique_RS_ExportAutomatique), TexteEchec(cause));
  };
  try {
    const TParametresExportAutoASCII reglages = AParametres.GetRec(AType);
    std::error_code ec;
    if (!reglages.Actif && !AForcer) {
      cause = LireChaine(ImportExportAutomatique_RS_ExportAutoInactif);
    } else if (reglages.Frequence != AFrequence && !AForcer) {
    } else if (!Programme(reglages.Frequence) && !AForcer) {
      cause = LireChaine(ImportExportAutomatique_RS_HoraireExportIncoherent);
    } else if (reglages.Repertoire.empty() || !fs::is_directory(reglages.Repertoire, ec)) {
      cause = LireChaine(ImportExportAutomatique_RS_RepertoireExportIntrouvable);
    } else {
      ExecuterExportAutomatique(AType, AParametres);
      lance = true;
    }
  } catch (...) {
    journaliserEchec();
    throw;
  }
  journaliserEchec();
}

bool ExecuterImportAutomatique(TypeImportAsciiAutomatique AType, const TParametresImportTexte& AParametres,
                               int32_t& ALignes) {
  ALignes = 0;
  TRef<IFabriqueViewImportAutomatique> fabrique = GetFabriqueViewImportAutomatique();
  if (!fabrique) return false;
  std::unique_ptr<TViewImportBaseAutomatique> vue = fabrique->CreerViewImportAutomatique();
  if (!vue || !vue->SetTableActivePourImportAutomatique(AType)) return false;
  TImport* import = vue->ImportTableCourante();
  if (!import) return false;
  const std::string titre = Format(ImportExportAutomatique_RS_TitreImportAuto, {vue->LibelleTableCourante()});
  try {
    const TParametresImportAutoASCII reglages = AParametres.GetRec(AType);
    std::unique_ptr<TViewImportSimulation> vueSimulation = fabrique->CreerViewImportSimulationAutomatique();
    TViewImportSimulation& simulation = *vueSimulation;
    TCorrespondanceImport sauvee;
    const fs::path format =
        FichierFormat(reglages.NomFormat, fs::path(CheminDuFichier(reglages.Repertoire)), NomFormatImportAutoParDefaut);
    if (Existe(format)) {
      TImportExportSauvegardeFormat lecteur;
      lecteur.LireLesParametresDImport(format.string(), vue.get(), &simulation, &sauvee, false);
    }
    TPatience patience(titre);
    TFileStream flux(reglages.Repertoire, TModeFichier::Lecture);
    // The whole path: the log files go beside the imported file.
    simulation.SetFichier(&flux, reglages.Repertoire);
    simulation.SetViewTable(vue->ViewTable());
    std::unique_ptr<TSourceImport> source = simulation.InitSourceImport(false);
    struct TOubli {
      TViewImportSource* Vue;
      ~TOubli() {
        if (Vue) Vue->SetSource(nullptr);
      }
    } oubli{simulation.ViewSource()};
    if (source) {
      import->PreparerImport(source->GetOptionsFormat());
      TCorrespondanceImport correspondance;
      source->InitialiserCorrespondance(correspondance);
      for (int32_t i = 0; i < correspondance.NbChampsSources(); ++i) {
        const std::string colonne = correspondance.GetChampSource(i);
        if (TChampImport* champ = sauvee.GetAssocie(colonne)) correspondance.Associer(colonne, champ);
      }
      source->SetProgression(patience.Fenetre());
      ALignes =
          import->LancerImport(*source, correspondance, fabrique->HandlerImportAutomatique(simulation, *import, *vue));
    }
  } catch (...) {
    JournaliserRun(ImportSQLAutomatique_RS_Categorie, false, titre);
    throw;
  }
  JournaliserRun(ImportSQLAutomatique_RS_Categorie, ALignes > 0, titre);
  return ALignes > 0;
}

void LancerImportAutomatique(const TParametresImportTexte& AParametres, const TSourcesImportAuto& ASources,
                             TypeImportAsciiAutomatique AType, TypeFrequenceImportExport AFrequence, bool AForcer) {
  std::string cause;
  bool reussi = false;
  bool enregistrer = true;
  auto conclure = [&] {
    if (reussi) return;
    if (AForcer)
      AfficherMessageSimple(true, LireChaine(ImportSQLAutomatique_RS_Echec) + ": " + cause,
                            LireChaine(ImportExportAutomatique_RS_ImportAutomatique), GenreMessageInformation,
                            BoutonFermer);
    Journaliser(ImportSQLAutomatique_RS_Categorie, false, LireChaine(ImportExportAutomatique_RS_ImportAutomatique),
                TexteEchec(cause));
    if (enregistrer) EnregistrerSourceImportAuto(ASources, AType, false, 0, cause, AParametres.GetRepertoire(AType));
  };
  try {
    const TParametresImportAutoASCII reglages = AParametres.GetRec(AType);
    if (!reglages.Actif && !AForcer) {
      cause = LireChaine(ImportSQLAutomatique_RS_ImportAutoInactif);
      enregistrer = false;
    } else if (reglages.Frequence != AFrequence && !AForcer) {
    } else if (!Programme(reglages.Frequence) && !AForcer) {
      cause = LireChaine(ImportSQLAutomatique_RS_HoraireIncoherent);
    } else if (!Existe(reglages.Repertoire)) {
      cause = LireChaine(ImportExportAutomatique_RS_RepertoireImportIntrouvable);
    } else if (!AForcer && FichierDejaImporte(ASources, AType, reglages.Repertoire)) {
      cause = LireChaine(ImportExportAutomatique_RS_FichierDejaTraite);
      enregistrer = false;
    } else {
      int32_t lignes = 0;
      if (ExecuterImportAutomatique(AType, AParametres, lignes)) {
        reussi = true;
        EnregistrerSourceImportAuto(ASources, AType, true, lignes, {}, reglages.Repertoire);
      }
    }
  } catch (...) {
    conclure();
    throw;
  }
  conclure();
}

bool FichierDejaImporte(const TSourcesImportAuto& ASources, TypeImportAsciiAutomatique AType,
                        const std::string& AFichier) {
  if (!ASources.Table) return false;
  const uint32_t numero = ASources.Table->ChercherDerniereImportReussie(LibelleImportAsciiAutomatique(AType));
  if (numero == 0) return false;
  const TypeSourceImportAuto* source = ASources.Table->Contenu(numero);
  if (!source) return false;
  const double modification = TFile::LastWriteTime(AFichier);
  return modification != 0 && source->NomFichier == NomDuFichier(AFichier) &&
         source->CheminFichier == CheminDuFichier(AFichier) && source->DateModifFichier.Valeur() == modification;
}

void EnregistrerSourceImportAuto(const TSourcesImportAuto& ASources, TypeImportAsciiAutomatique AType, bool ASansErreur,
                                 int32_t ALignes, const std::string& ACause, const std::string& AFichier) {
  try {
    if (!ASources.Service) return;
    const TDateTime maintenant = MaintenantImportExport();
    const double modification = TFile::LastWriteTime(AFichier);
    const std::string libelle = LibelleImportAsciiAutomatique(AType);
    uint32_t numero = 0;
    std::ignore = ASources.Service->Creer(
        libelle, maintenant, ASansErreur, ALignes, ACause, CheminDuFichier(AFichier), NomDuFichier(AFichier),
        modification != 0 ? TDateTime(modification) : maintenant, ProduitsMessage(ProduitMessageZK), numero);
    if (ASansErreur) std::ignore = ASources.Service->SupprimerAnciennes(libelle, maintenant - 1.0);
  } catch (...) {
  }
}

std::optional<int64_t> DelaiArmementAutomatique(bool AActif, TypeFrequenceImportExport AFrequence, TDateTime AHeure,
                                                int32_t AIntervalle, TDateTime AMaintenant) {
  constexpr double MillisecondesParJour = 86400000.0;
  if (!AActif) return std::nullopt;
  if (AFrequence == FE_IntervalleRegulier) return int64_t{std::max<int32_t>(AIntervalle, 1)} * 3600000;
  if (AFrequence != FE_HeureFixe) return std::nullopt;
  const double heure = AHeure.Valeur() - std::floor(AHeure.Valeur());
  double prochaine = std::floor(AMaintenant.Valeur()) + heure;
  if (prochaine <= AMaintenant.Valeur()) prochaine += 1.0;
  return static_cast<int64_t>(std::llround((prochaine - AMaintenant.Valeur()) * MillisecondesParJour));
}

}  // namespace korvo
