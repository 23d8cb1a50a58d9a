#include "CommunProduits/ArchivagesEtSauvegardes/SauvegardeBaseCP.h"

#include <filesystem>

#include "CommunProduits/ArchivagesEtSauvegardes/PlanificationSauvegarde.h"
#include "CommunProduits/ArchivagesEtSauvegardes/Taches/HorlogeArchivages.h"
#include "Librairies/LibrairiesKorvo/Fichiers/KvFile.h"
#include "Librairies/LibrairiesKorvo/Format.h"
#include "Librairies/LibrairiesKorvo/I_JournalEvenements.h"
#include "bases/NetBase.h"
#include "bases/moteur/FichierReseau.h"
#include "planning/services/AccesServicesParametresCP.h"
#include "planning/services/ServicesParametresCP.h"
#include "serveur/EvenementEtatApplication.h"
#include "tables/BaseXi.h"
#include "tables/ListeProxiesServicesInvocables.h"

namespace korvo {

namespace fs = std::filesystem;

KORVO_RS(SauvegardeBaseCP, EnregistrementImpossible, "Sauvegarde : dernière sauvegarde non enregistrée");
KORVO_RS(SauvegardeBaseCP, TemporaireSupprime, "Sauvegarde : fichier temporaire d'une sauvegarde interrompue supprimé");

TSauvegardeBaseCP::TSauvegardeBaseCP(TTacheSauvegardeCP* ATache) : TObjetInterfacable(false), FTache(ATache) {
  FTache->AjouterSauvegardable(this);
}

TSauvegardeBaseCP::~TSauvegardeBaseCP() { FTache->EnleverSauvegardable(this); }

std::vector<std::string> TSauvegardeBaseCP::ExtensionsCompagnons() {
  std::vector<std::string> extensions;
  for (std::string_view ext : ExtensionsFichiersBase())
    if (ext != ExtensionFichierSauvegarde) extensions.emplace_back(ext);
  return extensions;
}

void TSauvegardeBaseCP::Journaliser(const TChaineRessource& APriorite, const std::string& AInfos,
                                    const std::string& ADetail) {
  if (TRef<IJournauxEvenements> journaux = GetJournauxEvenements())
    journaux->EcrireEvenement(LireChaine(TacheSauvegardeCP_RS_Categorie), LireChaine(APriorite), AInfos, ADetail, 1);
}

void TSauvegardeBaseCP::SignalerErreur(const std::string& AMessage) {
  if (TBaseXi* xi = FTache->GetBaseXi())
    PublierEvenementEtatApplication(xi->Publisher(), ECA_EchecSauvegarde, {AMessage});
}

void TSauvegardeBaseCP::SignalerEchec() {
  int32_t h = 0, m = 0, s = 0, ms = 0;
  DecoderHeure(MaintenantArchivages(), h, m, s, ms);
  SignalerErreur(Format("%.2d:%.2d", {h, m}));
  FTache->SetEchec();
}

void TSauvegardeBaseCP::Sauvegarder(TRef<IErreur>& AErreur) {
  AErreur = nullptr;
  TParametresCPSauvegarde* parametres = FTache->GetParametres();
  TNetBase* base = FTache->GetBase();
  if (!parametres || !base) return;
  const TypeParametresSauvegarde p = parametres->Valeurs();
  const int32_t compteur = NumeroFichierSauvegarde(FTache->GetCompteur(), p.FrequenceSauvegarde);
  FTache->SetCompteur(compteur);
  const std::string repertoire = FTache->RepertoireSauvegarde();
  std::error_code ec;
  if (repertoire.empty() || !fs::is_directory(repertoire, ec)) {
    if (!repertoire.empty()) fs::create_directories(repertoire, ec);
    if (repertoire.empty() || !fs::is_directory(repertoire, ec)) {
      const std::string message = Format(SauvegardeBaseCP_RS_RepertoireInaccessible, {repertoire});
      AErreur = CreerRef<TErreur>(LireChaine(SauvegardeBaseCP_RS_ErreurSauvegarder) + message);
      SignalerEchec();
      Journaliser(I_JournalEvenements_RS_PrioriteErreur, message, "");
      return;
    }
  }
  FChemin = (fs::path(repertoire) / NomFichierSauvegarde(base->GetChemin(), compteur)).string();
  const TDateTime debut = MaintenantArchivages();
  EcrireSauvegarde(debut);
  // The counter and the start of this backup, whether the copy succeeded or not.
  try {
    TListeProxiesServicesInvocables* liste = FTache->GetBaseXi() ? FTache->GetBaseXi()->ListeProxies() : nullptr;
    if (!liste) throw Exception(LireChaine(SauvegardeBaseCP_RS_EnregistrementImpossible));
    TRef<IServiceSauvegarde> service = GetServiceSauvegarde(*liste);
    if (!service) throw Exception(LireChaine(SauvegardeBaseCP_RS_EnregistrementImpossible));
    service->ModifierParametres(false, p.SauvegardeActive, p.FrequenceSauvegarde, p.RepertoireSauvegarde, compteur,
                                debut);
  } catch (const std::exception& e) {
    Journaliser(I_JournalEvenements_RS_PrioriteWarning, LireChaine(SauvegardeBaseCP_RS_EnregistrementImpossible),
                e.what());
  }
}

bool TSauvegardeBaseCP::EcrireSauvegarde(TDateTime ADebut) {
  TNetBase* base = FTache->GetBase();
  std::error_code ec;
  // The purge of the folder's old backups of other bases, before a file of this base is replaced.
  if (fs::exists(FChemin, ec))
    if (TBaseXi* xi = FTache->GetBaseXi())
      PublierEvenementEtatApplication(
          xi->Publisher(), ECA_PurgeRepertoireSauvegarde,
          {(fs::path(FChemin).parent_path() / fs::path(base->GetChemin()).filename()).string()});
  // The temporaries of a backup of this name cut short (a process killed while writing it), which no writer holds.
  for (const std::string& temporaire : SupprimerTemporairesAbandonnes(FChemin))
    Journaliser(I_JournalEvenements_RS_PrioriteWarning, LireChaine(SauvegardeBaseCP_RS_TemporaireSupprime), temporaire);
  std::string erreur;
  try {
    // A new file renamed over the previous one once whole: a failure leaves that one as it was.
    if (TRef<IResultat> resultat = base->EcrireCopie(FChemin, ExtensionsCompagnons());
        resultat && resultat->EstErreur())
      erreur = resultat->GetTexte();
  } catch (const std::exception& e) {
    erreur = e.what();
  }
  if (!erreur.empty()) {
    SignalerEchec();
    Journaliser(I_JournalEvenements_RS_PrioriteErreur, FChemin + "\r\n" + LireChaine(SauvegardeBaseCP_RS_Echec),
                erreur);
    return false;
  }
  TFile::ModifierDateDeCreationDuFichier(FChemin, ADebut.Valeur());
  Journaliser(I_JournalEvenements_RS_PrioriteInfo, LireChaine(SauvegardeBaseCP_RS_Succes), FChemin);
  return true;
}

}  // namespace korvo
