#include "serveur/ControleurEtatApplication.h"

#include <algorithm>
#include <filesystem>

#include "Librairies/LibrairiesKorvo/Journaux/JournalisationEchecs.h"
#include "Librairies/ReseauKorvo/I_SourceUtilisateurs.h"
#include "bases/ListeNetBases.h"
#include "bases/NetBase.h"
#include "serveur/AbonnementEvenements.h"
#include "serveur/EvenementEtatApplication.h"
#include "serveur/MessageAEnvoyer.h"

namespace korvo {

namespace {
// The kind named by the last part of a published path (ECA_Tous for the branch itself).
int32_t RaccourciDe(const TypeCheminEvenement& parties) {
  if (parties.empty() || parties.back() == kCheminEtatApplication) return ECA_Tous;
  return RaccourciEvenementEtatApplication(parties.back());
}

const std::vector<std::string>* ArgumentsDe(void* argument) {
  if (!argument) return nullptr;
  const auto& arguments = static_cast<TArgumentsEtatApplication*>(argument)->Arguments;
  return arguments.empty() ? nullptr : &arguments;
}
}  // namespace

TControleurEtatApplication::TControleurEtatApplication(IServeur* serveur, ISourceUtilisateurs* source,
                                                       TypeNomBaseCourante nomBase)
    : TObjetInterfacable(true), FServeur(serveur), FSource(source), FNomBase(std::move(nomBase)) {
  if (!FSource) FSource = GetExtensionInterface<ISourceUtilisateurs>();
  if (!FNomBase)
    FNomBase = [] {
      TNetBase* base = NetBaseCourante();
      return base ? base->GetNomFichier() : std::string();
    };
  if (TRef<IFabriqueAgentPurge> fabrique = GetExtensionInterface<IFabriqueAgentPurge>())
    FAgentPurge = fabrique->CreerAgentPurge();
  if (FServeur)
    AbonnerEvenement<TEvenementQueryActivation>(FServeur->GetGestionnaireEvenements(), true, this,
                                                &TControleurEtatApplication::VerifierControles);
}

TControleurEtatApplication::~TControleurEtatApplication() {
  if (FServeur)
    AbonnerEvenement<TEvenementQueryActivation>(FServeur->GetGestionnaireEvenements(), false, this,
                                                &TControleurEtatApplication::VerifierControles);
}

void TControleurEtatApplication::InitialiserPersistance(IPersistanceParametresApplicatif* persistance) {
  FPersistance = persistance;
  if (!FPersistance) return;
  try {
    FListeMessages.InitialiserPersistance(FPersistance->Racine());
  } catch (const std::exception& e) {
    JournaliserEchec("Serveur", "Lecture des messages à envoyer", e.what());
    FListeMessages.InitialiserPersistance({});
    FPersistance = nullptr;
  }
}

int32_t TControleurEtatApplication::AjouterControle(IControleEtatApplication* controle) {
  FControles.emplace_back(controle);
  return static_cast<int32_t>(FControles.size()) - 1;
}

bool TControleurEtatApplication::RetirerControle(IControleEtatApplication* controle) {
  auto it = std::find_if(FControles.begin(), FControles.end(),
                         [controle](const TRef<IControleEtatApplication>& c) { return c.get() == controle; });
  if (it == FControles.end()) return false;
  FControles.erase(it);
  return true;
}

void TControleurEtatApplication::Abonner(TPublisher* publisher) {
  if (!publisher) return;
  const TypeCheminEvenement chemin = CheminEvenementEtatApplication(ECA_Tous);
  publisher->Abonner(chemin, TypeCallbackNotification(this, &TControleurEtatApplication::SurEvenementEtatApplication));
  publisher->Abonner(chemin, TypeCallbackNotification(this, &TControleurEtatApplication::SurPurgeRepertoireSauvegarde));
}

void TControleurEtatApplication::Desabonner(TPublisher* publisher) {
  if (!publisher) return;
  const TypeCheminEvenement chemin = CheminEvenementEtatApplication(ECA_Tous);
  publisher->Desabonner(chemin,
                        TypeCallbackNotification(this, &TControleurEtatApplication::SurEvenementEtatApplication));
  publisher->Desabonner(chemin,
                        TypeCallbackNotification(this, &TControleurEtatApplication::SurPurgeRepertoireSauvegarde));
}

std::unique_ptr<TListeMessagesParDestinataire> TControleurEtatApplication::GetMessages(
    const std::vector<std::string>& contextes, uint8_t genreDestinataire, uint32_t identDestinataire) {
  auto messages =
      FListeMessages.GetMessages(contextes, TListeMessagesAEnvoyer::Destinataire(genreDestinataire, identDestinataire));
  Enregistrer();
  return messages;
}

void TControleurEtatApplication::AjouterMessageSPR(const std::string& contexte, TRef<IResultat> message) {
  TypeUtilisateurConnexion utilisateur;
  const uint32_t numero = FSource ? FSource->NumeroSuperUtilisateur() : 0;
  if (numero == 0 || !FSource->LireUtilisateur(numero, utilisateur))
    throw Exception(LireChaine(ControleurEtatApplication_RS_SPRNonTrouve));
  AjouterMessage(contexte, 0, utilisateur.Ident, std::move(message));
}

void TControleurEtatApplication::AjouterMessage(const std::string& contexte, uint8_t genreDestinataire,
                                                uint32_t identDestinataire, TRef<IResultat> message) {
  try {
    FListeMessages.AjouterMessage(contexte, TListeMessagesAEnvoyer::Destinataire(genreDestinataire, identDestinataire),
                                  std::move(message));
    Enregistrer();
  } catch (const std::exception& e) {
    JournaliserEchec("Serveur", "Ajout d'un message à envoyer", e.what());
  }
}

void TControleurEtatApplication::Enregistrer() {
  if (FPersistance) FPersistance->EnregistrerParametres();
}

void TControleurEtatApplication::VerifierControles(const TEvenementQueryActivation& evenement) {
  // A copy: a control may remove itself while asked.
  const std::vector<TRef<IControleEtatApplication>> controles = FControles;
  for (const TRef<IControleEtatApplication>& controle : controles) controle->VerifierActivation(evenement.AContexte);
}

void TControleurEtatApplication::SurPurgeRepertoireSauvegarde(TPublisher*, const TypeCheminEvenement& parties,
                                                              void* argument) {
  const std::vector<std::string>* arguments = ArgumentsDe(argument);
  if (!arguments || RaccourciDe(parties) != ECA_PurgeRepertoireSauvegarde || !FAgentPurge) return;
  try {
    const std::filesystem::path fichier(arguments->front());
    FAgentPurge->SetRepertoire(fichier.parent_path().string());
    FAgentPurge->SetNomSauvegarde(fichier.stem().string());
    FAgentPurge->Demarrer();
  } catch (const std::exception& e) {
    JournaliserEchec("Serveur", "Purge du répertoire de sauvegarde", e.what());
  }
}

void TControleurEtatApplication::SurEvenementEtatApplication(TPublisher*, const TypeCheminEvenement& parties,
                                                             void* argument) {
  const std::vector<std::string>* arguments = ArgumentsDe(argument);
  if (!arguments) return;
  TRef<IResultat> message;
  switch (RaccourciDe(parties)) {
    case ECA_EchecArchivage:
      message = CreerRef<TMessageEchecArchivage>(arguments->front());
      break;
    case ECA_EchecSauvegarde:
      message = CreerRef<TMessageEchecSauvegarde>(arguments->front());
      break;
    default:
      return;
  }
  try {
    AjouterMessageSPR(FNomBase(), std::move(message));
  } catch (const std::exception& e) {
    JournaliserEchec("Serveur", "Message au super-utilisateur", e.what());
  }
}

}  // namespace korvo
