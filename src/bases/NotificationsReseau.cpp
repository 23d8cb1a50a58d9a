#include "bases/NotificationsReseau.h"

#include "Librairies/LibrairiesKorvo/Format.h"
#include "Librairies/LibrairiesKorvo/Idiomes/UneSeuleFois.h"
#include "Librairies/LibrairiesKorvo/Journaux/JournalisationEchecs.h"
#include "bases/NetBase.h"
#include "bases/moteur/ExceptionsNetBase.h"

namespace korvo {

KORVO_RS(NotificationsReseau, TotalInvalide, "Notifications réseau : taille des commandes invalide");
KORVO_RS(NotificationsReseau, CommandesNonAppliquees, "Notifications réseau : commandes reçues non appliquées");
KORVO_RS(NotificationsReseau, DiffusionsManquees, "Notifications réseau : copie de la base à recharger");
KORVO_RS(NotificationsReseau, DiffusionSautee, "diffusion %d reçue après la %d");
KORVO_RS(NotificationsReseau, DiffusionsNonNumerotees, "diffusions reçues pendant le téléchargement, non numérotées");

void TNotificationsReseau::SerialiserRequete(IFormatter* formateur, TypeClasseFormatSerialisation format) {
  TCommandeReseau::SerialiserRequete(formateur, format);
  int64_t total = 0;
  for (const auto& commande : FCommandes)
    if (commande.Actions & ACS_DiffusionClient) total += static_cast<int64_t>(commande.Flux.size());
  if (total > INT32_MAX) LeverErreurNet<EExceptionEcritureCommande>(LireChaine(NotificationsReseau_RS_TotalInvalide));
  formateur->EcrireLongInt(static_cast<int32_t>(total));
  for (auto& commande : FCommandes) {
    if ((commande.Actions & ACS_DiffusionClient) && !commande.Flux.empty())
      formateur->EcrireBuffer(commande.Flux.data(), static_cast<int32_t>(commande.Flux.size()));
    std::vector<uint8_t>().swap(commande.Flux);
  }
  FCommandes.clear();
  formateur->EcrireInt64(static_cast<int64_t>(FNumero));
}

void TNotificationsReseau::DeserialiserRequete(IFormatter* formateur, TypeClasseFormatSerialisation format) {
  TCommandeReseau::DeserialiserRequete(formateur, format);
  TRef<IContexteSerialisation> contexte = formateur->GetContexteSerialisation();
  if (dynamic_cast<TSuiviDiffusions*>(contexte.get())) {
    FSuivi = contexte;
  } else if (TNetBase* base = NetBaseDuContexte(contexte.get())) {
    FLecteur = &base->CommandesModifications();
  } else {
    return;
  }
  int32_t total = 0;
  formateur->LireLongInt(total);
  if (total < 0 || total > formateur->GetFlux()->Restant())
    LeverErreurNet<EExceptionLectureStream>(LireChaine(NotificationsReseau_RS_TotalInvalide));
  FOctetsRecus.assign(static_cast<size_t>(total), 0);
  if (total > 0) formateur->LireBuffer(FOctetsRecus.data(), total);
  FNumero = 0;
  if (formateur->GetFlux()->Restant() >= 8) {
    int64_t numero = 0;
    formateur->LireInt64(numero);
    FNumero = static_cast<uint64_t>(numero);
  }
}

void TNotificationsReseau::Executer() {
  if (auto* suivi = dynamic_cast<TSuiviDiffusions*>(FSuivi.get())) {
    suivi->Recevoir(FNumero, std::move(FOctetsRecus));
    return;
  }
  if (!FLecteur || FOctetsRecus.empty()) return;
  // A received command that this copy of the base cannot apply leaves it behind the server's: said in the journal.
  if (TRef<IResultat> erreurs = FLecteur->LireCommandes(FOctetsRecus.data(), FOctetsRecus.size()))
    JournaliserEchec("Base", LireChaine(NotificationsReseau_RS_CommandesNonAppliquees), TexteComplet(erreurs.get()));
}

void TNetNotifiantReseau::NotifierCommandes(const std::vector<TypeCommandeSerialisee>& commandes, uint64_t numero) {
  TRef<IGestionnaireInterlocuteurs> gestionnaire = GetGestionnaireInterlocuteurs();
  TRef<IInterlocuteur> interlocuteur =
      gestionnaire ? gestionnaire->GetInterlocuteur(kInterlocuteurDiffusionTCP) : nullptr;
  if (!interlocuteur) return;
  auto ordre = CreerProprio<TNotificationsReseau>(interlocuteur.get());
  ordre->SetCommandes(commandes);
  ordre->SetNumero(numero);
  ordre->Envoyer(true, FAutorisationsSpeciales);
}

// ---- A client's follow-up ----

void TSuiviDiffusions::Attacher(TNetBase* base, std::optional<uint64_t> numero) {
  FNetBase = base;
  FDerniere = numero.value_or(0);
  std::deque<std::pair<uint64_t, std::vector<uint8_t>>> recues;
  recues.swap(FEnAttente);
  for (auto& [n, commandes] : recues) {
    if (n == 0 || !numero) {
      Recharger(LireChaine(NotificationsReseau_RS_DiffusionsNonNumerotees));
      return;
    }
    Recevoir(n, std::move(commandes));
  }
}

void TSuiviDiffusions::Recevoir(uint64_t numero, std::vector<uint8_t> commandes) {
  if (!FNetBase) {
    FEnAttente.emplace_back(numero, std::move(commandes));
    return;
  }
  if (FARecharger) return;
  if (numero == 0) {
    Appliquer(commandes);
    return;
  }
  if (numero <= FDerniere) {
    ++FIgnorees;
    return;
  }
  if (numero != FDerniere + 1) {
    Recharger(Format(NotificationsReseau_RS_DiffusionSautee, {numero, FDerniere}));
    return;
  }
  FDerniere = numero;
  Appliquer(commandes);
}

void TSuiviDiffusions::Appliquer(const std::vector<uint8_t>& commandes) {
  ++FRejouees;
  if (!commandes.empty())
    if (TRef<IResultat> erreurs = FNetBase->CommandesModifications().LireCommandes(commandes.data(), commandes.size()))
      JournaliserEchec("Base", LireChaine(NotificationsReseau_RS_CommandesNonAppliquees), TexteComplet(erreurs.get()));
  if (FSurChangement) FSurChangement();
}

void TSuiviDiffusions::Recharger(const std::string& raison) {
  FARecharger = true;
  FEnAttente.clear();
  JournaliserEchec("Base", LireChaine(NotificationsReseau_RS_DiffusionsManquees), raison);
  if (FSurChangement) FSurChangement();
}

void InitialiserNotificationsReseau() {
  UneSeuleFois([] {
    InitialiserOrdreReseau();
    DeclarerMetaInfoClasse<TNotificationsReseau>();
  });
}

}  // namespace korvo
