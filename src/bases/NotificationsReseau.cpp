#include "bases/NotificationsReseau.h"

#include "Librairies/LibrairiesKorvo/Idiomes/UneSeuleFois.h"
#include "Librairies/LibrairiesKorvo/Journaux/JournalisationEchecs.h"
#include "bases/ExceptionsNetBase.h"
#include "bases/NetBase.h"

namespace korvo {

KORVO_RS(NotificationsReseau, TotalInvalide, "Notifications réseau : taille des commandes invalide");
KORVO_RS(NotificationsReseau, CommandesNonAppliquees, "Notifications réseau : commandes reçues non appliquées");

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
}

void TNotificationsReseau::DeserialiserRequete(IFormatter* formateur, TypeClasseFormatSerialisation format) {
  TCommandeReseau::DeserialiserRequete(formateur, format);
  TRef<IContexteSerialisation> contexte = formateur->GetContexteSerialisation();
  auto* base = dynamic_cast<TNetBase*>(contexte.get());
  if (!base) return;
  FLecteur = &base->CommandesModifications();
  int32_t total = 0;
  formateur->LireLongInt(total);
  if (total < 0 || total > formateur->GetFlux()->Restant())
    LeverErreurNet<EExceptionLectureStream>(LireChaine(NotificationsReseau_RS_TotalInvalide));
  FOctetsRecus.assign(static_cast<size_t>(total), 0);
  if (total > 0) formateur->LireBuffer(FOctetsRecus.data(), total);
}

void TNotificationsReseau::Executer() {
  if (!FLecteur || FOctetsRecus.empty()) return;
  // A received command that this copy of the base cannot apply leaves it behind the server's: said in the journal.
  if (TRef<IResultat> erreurs = FLecteur->LireCommandes(FOctetsRecus.data(), FOctetsRecus.size()))
    JournaliserEchec("Base", LireChaine(NotificationsReseau_RS_CommandesNonAppliquees), TexteComplet(erreurs.get()));
}

void TNetNotifiantReseau::NotifierCommandes(const std::vector<TypeCommandeSerialisee>& commandes) {
  TRef<IGestionnaireInterlocuteurs> gestionnaire = GetGestionnaireInterlocuteurs();
  TRef<IInterlocuteur> interlocuteur =
      gestionnaire ? gestionnaire->GetInterlocuteur(kInterlocuteurDiffusionTCP) : nullptr;
  if (!interlocuteur) return;
  auto ordre = CreerProprio<TNotificationsReseau>(interlocuteur.get());
  ordre->SetCommandes(commandes);
  ordre->Envoyer(true, FAutorisationsSpeciales);
}

void InitialiserNotificationsReseau() {
  UneSeuleFois([] {
    InitialiserOrdreReseau();
    DeclarerMetaInfoClasse<TNotificationsReseau>();
  });
}

}  // namespace korvo
