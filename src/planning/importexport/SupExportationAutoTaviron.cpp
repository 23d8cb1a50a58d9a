#include "planning/importexport/SupExportationAutoTaviron.h"

#include <filesystem>
#include <memory>
#include <system_error>

#include "Librairies/LibrairiesKorvo/DateHeure.h"
#include "Librairies/LibrairiesKorvo/Exceptions.h"
#include "Librairies/LibrairiesKorvo/Fichiers/KvPath.h"
#include "Librairies/LibrairiesKorvo/Format.h"
#include "Librairies/LibrairiesKorvo/GestionMessageSimple.h"
#include "Librairies/LibrairiesKorvo/I_JournalEvenements.h"
#include "Librairies/LibrairiesKorvo/InformationApplication.h"
#include "Librairies/LibrairiesKorvo/Reglages/OptionsCommunProduits.h"
#include "bases/I_Serveur.h"
#include "planning/entites/ServiceZK_ExportTaviron.h"
#include "planning/importexport/ExportDBF.h"
#include "planning/importexport/ImportExportTaviron.h"
#include "planning/importexport/SupDBaseExport.h"
#include "planning/schema/BaseXiZK.h"
#include "planning/schema/TableZK_Etablissements.h"
#include "planning/services/ServiceZK_Groupe.h"

namespace korvo {

namespace {

void Journaliser(bool ASucces, const std::string& AMessage = {}) {
  try {
    if (TRef<IJournauxEvenements> journaux = GetJournauxEvenements())
      journaux->EcrireEvenement(
          LireChaine(SupExportationAutoTaviron_RS_Categorie),
          LireChaine(ASucces ? I_JournalEvenements_RS_PrioriteInfo : I_JournalEvenements_RS_PrioriteErreur),
          AMessage.empty()
              ? LireChaine(ASucces ? SupExportationAutoTaviron_RS_Succes : SupExportationAutoTaviron_RS_Echec)
              : AMessage,
          LireChaine(SupExportationAutoTaviron_RS_Source), 1);
  } catch (...) {
  }
}

// The base-change question; headless (no message stack) the answer is no, journalled with both paths.
bool ConfirmerChangementBase(const std::string& ADernier, const std::string& ACourant) {
  if (!GetPileGestionMessageSimple()) {
    Journaliser(false, Format(SupExportationAutoTaviron_RS_Desactive, {ADernier, ACourant}));
    return false;
  }
  return AfficherMessageSimple(true, Format(SupExportationAutoTaviron_RS_ChangementBase, {ADernier, ACourant}),
                               LireChaine(SupExportationAutoTaviron_RS_Attention), GenreMessageConfirmation,
                               BoutonOui | BoutonNon) == mrYes;
}

void Desactiver(TBaseXiZK& ABase, const TParametresExportAutoTaviron& AParametres) {
  ServiceExportTaviron(ABase)->ModifierParametres(AParametres.Repertoire, false, AParametres.Frequence,
                                                  AParametres.Heure, AParametres.Intervalle, AParametres.GestionGroupe);
}

void Informer(const std::string& AMessage, bool AErreur) {
  AfficherMessageSimple(true, AMessage, {}, GenreMessageInformation,
                        static_cast<TypeBoutonsMessage>(AErreur ? BoutonFermer : 0));
}

// The hosted credentials: "account$hosting" and "code1$code2", opened only here.
void AffecterIdentifiants(TExportDBF& AClient, const std::string& ANumeroHebergement, std::string& ANumeroCompte) {
  const TypeReglagesExportTavironHeberge& r = ReglagesExportTavironHeberge();
  ANumeroCompte = r.NumeroCompte.ValeurEnClair();
  AClient.SetUserName(ANumeroCompte + "$" + ANumeroHebergement);
  AClient.SetPassword(r.CodesCompte.ValeurEnClair());
}

}  // namespace

std::string CheminIniExportTaviron() {
  std::string dossier;
  if (TRef<IInformationApplication> info = GetInformationApplication()) dossier = info->GetRepertoireDonnees();
  // Without a data folder the entry is kept in memory only.
  return dossier.empty() ? std::string() : TPath::Make(dossier, FichierIniExportTaviron);
}

void RecreerGroupesConserves(TBaseXiZK& ABase, const TParametresExportAutoTaviron& AParametres,
                             const TListeGroupesEtCompositions& AListe) {
  if (AParametres.GestionGroupe != GGEP_ConservationDansListeGroupe) return;
  TRef<IServiceGroupe> service = ServiceGroupe(ABase);
  for (const auto& groupe : AListe) {
    uint32_t numero = 0;
    try {
      service->Creer("", groupe->FNomGroupe, 0, static_cast<TColor>(CouleurGroupeExportTaviron), numero);
    } catch (const Exception&) {
      continue;
    }
    for (uint32_t composant : groupe->FTableComposants) {
      try {
        service->AjouterComposante(composant, numero);
      } catch (const Exception&) {
      }
    }
  }
}

void LancerExportAutomatiqueTaviron(TBaseExportAutoTaviron& ABase, const TParametresExportAutoTaviron& AParametres,
                                    TypeFrequenceImportExport AMoment) {
  if (!AParametres.Actif || AParametres.Frequence != AMoment) return;
  if (AParametres.Frequence != FE_HeureFixe && AParametres.Frequence != FE_IntervalleRegulier) return;
  if (AParametres.GestionGroupe != GGEP_Suppression && AParametres.GestionGroupe != GGEP_ConservationDansListeGroupe)
    return;
  if (!AParametres.Repertoire.empty()) {
    std::error_code erreur;
    if (std::filesystem::is_directory(AParametres.Repertoire, erreur))
      ExporterAutomatiquementVersRepertoire(ABase, AParametres);
    return;
  }
  TXiEtablissement* etablissements = ABase.Base.XiEtablissement;
  const uint32_t courant = etablissements ? etablissements->NumeroEtablissementPrincipal : 0;
  const TypeEtablissement* e = courant != 0 ? etablissements->Contenu(courant) : nullptr;
  if (e && !e->NumeroHebergement.empty())
    ExporterAutomatiquementVersServeurHeberge(ABase, AParametres, e->NumeroHebergement, true);
}

void ExporterAutomatiquementVersRepertoire(TBaseExportAutoTaviron& ABase,
                                           const TParametresExportAutoTaviron& AParametres) {
  TListeGroupesEtCompositions liste;
  bool succes = false;
  try {
    succes = LancerExportTavironRepertoire(
        ABase.Base, AParametres.Repertoire,
        AParametres.GestionGroupe == GGEP_ConservationDansListeGroupe ? MGT_Conserver : MGT_Supprimer, liste,
        Maintenant());
  } catch (...) {
    RecreerGroupesConserves(ABase.Base, AParametres, liste);
    Journaliser(false);
    throw;
  }
  RecreerGroupesConserves(ABase.Base, AParametres, liste);
  Journaliser(succes);
}

bool PreparerExportAutomatiqueHeberge(TBaseExportAutoTaviron& ABase, const TParametresExportAutoTaviron& AParametres,
                                      TRef<ICollectionFluxImportExport>& ACollection, TFichierIniSimple& AIni,
                                      const std::string* ASuffixe, bool ASansConfirmation) {
  ACollection = nullptr;
  const std::string section = "Section" + (ASuffixe ? *ASuffixe : std::string("Taviron"));
  const std::string dernier = AIni.Lire(section, CleNomCompletBase, SansInformation);
  TRef<IServeur> serveur = GetInterfaceServeur();
  if (!ASansConfirmation && !(serveur && serveur->EstActif()) && AParametres.Actif && dernier != SansInformation &&
      dernier != ABase.Chemin && !ConfirmerChangementBase(dernier, ABase.Chemin)) {
    Desactiver(ABase.Base, AParametres);
    return true;
  }
  TListeGroupesEtCompositions liste;
  try {
    AIni.Ecrire(section, CleNomCompletBase, ABase.Chemin);
    PreparerExportTavironHeberge(ABase.Base, liste, ACollection, Maintenant());
  } catch (...) {
    RecreerGroupesConserves(ABase.Base, AParametres, liste);
    throw;
  }
  RecreerGroupesConserves(ABase.Base, AParametres, liste);
  return true;
}

bool ExporterAutomatiquementVersServeurHeberge(TBaseExportAutoTaviron& ABase,
                                               const TParametresExportAutoTaviron& AParametres,
                                               const std::string& ANumeroHebergement, bool AAfficherSucces) {
  bool poursuivre = true;
  bool resultat = false;
  bool envoye = false;
  const std::string& test = OptionsCommunProduits().UrlExportAutoHebergement;
  TExportDBF client(test.empty() ? ReglagesExportTavironHeberge().UrlServiceWeb : test);
  std::string numeroCompte;
  TFichierIniSimple ini(CheminIniExportTaviron());
  try {
    AffecterIdentifiants(client, ANumeroHebergement, numeroCompte);
    if (client.ServeurActif()) {
      client.CheminCompletBaseDeTravail = ABase.Chemin;
      if (!client.LExportConcerneLaBaseCourante() &&
          !ConfirmerChangementBase(client.CheminCompletBaseLastExport, ABase.Chemin)) {
        Desactiver(ABase.Base, AParametres);
        poursuivre = false;
      } else {
        TRef<ICollectionFluxImportExport> collection;
        PreparerExportAutomatiqueHeberge(ABase, AParametres, collection, ini, nullptr, false);
        if (collection) {
          TExportTaviron zip;
          for (const auto& flux : collection->GetEnumerateur())
            if (TStream* contenu = flux->GetFlux()) zip.AjouterDonnee(flux->GetNomFichier(), *contenu);
          client.NbFichiersZippes = collection->GetNombre();
          client.NomFichier = numeroCompte + ".zip";
          resultat = client.EnvoiFlux(zip.Flux());
          envoye = resultat;
          if (resultat) Journaliser(true);
        }
      }
    }
    if (!poursuivre) {
      Informer(LireChaine(SupExportationAutoTaviron_RS_Annule), true);
    } else {
      std::string message = client.ConstruitMessageIntelligible(nullptr);
      // The service answered but nothing was sent: the export was not made.
      if (client.CodeStatut() == 1 && !envoye) {
        message = LireChaine(SupExportationAutoTaviron_RS_NonEffectue);
        Journaliser(false, message);
        Informer(message, true);
      } else if (client.CodeStatut() != 1) {
        Journaliser(false);
        Informer(message, true);
      } else if (AAfficherSucces) {
        Informer(message, false);
      }
    }
  } catch (const Exception& e) {
    Journaliser(false);
    Informer(client.ConstruitMessageIntelligible(&e), true);
  }
  return resultat;
}

}  // namespace korvo
