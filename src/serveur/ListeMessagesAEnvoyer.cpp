#include "serveur/ListeMessagesAEnvoyer.h"

#include <cstdio>

#include "Librairies/LibrairiesKorvo/Format.h"
#include "Librairies/LibrairiesKorvo/Journaux/JournalisationEchecs.h"
#include "Librairies/LibrairiesKorvo/Xml/XMLUtils.h"

namespace korvo {

namespace {
TNoeudXml Enfant(TNoeudXml parent, std::string_view nom) {
  for (TNoeudXml n = parent.PremierEnfant(); n; n = n.Suivant())
    if (n.EstElement() && n.Nom() == nom) return n;
  return {};
}
}  // namespace

TListeMessagesAEnvoyer::TListeMessagesAEnvoyer() { InitialiserListeMessagesParDestinataire(); }

std::string TListeMessagesAEnvoyer::Destinataire(uint8_t genre, uint32_t ident) {
  char tampon[16];
  std::snprintf(tampon, sizeof tampon, "%.2x_%.8x", static_cast<unsigned>(genre), static_cast<unsigned>(ident));
  return tampon;
}

std::string TListeMessagesAEnvoyer::Cle(const std::string& contexte, const std::string& destinataire) {
  return contexte + "|" + destinataire;
}

void TListeMessagesAEnvoyer::InitialiserPersistance(TNoeudXml racine) {
  FRacinePersistance = racine;
  if (!racine) return;
  TNoeudXml messages = Enfant(racine, kNoeudMessages);
  if (!messages) return;
  for (TNoeudXml n = messages.PremierEnfant(); n; n = n.Suivant()) {
    if (!n.EstElement() || n.Nom() != kNoeudMessage) continue;
    try {
      LireMessage(n);
    } catch (const std::exception& e) {
      // One unreadable entry is dropped alone: the others stay filed.
      JournaliserEchec("Serveur", "Lecture des messages à envoyer", e.what());
    }
  }
}

void TListeMessagesAEnvoyer::LireMessage(TNoeudXml message) {
  TNoeudXml noeudCle = Enfant(message, kNoeudCle);
  if (!noeudCle) return;
  const std::string cle = noeudCle.Texte();
  if (cle.empty()) throw ExceptionListeMessagesAEnvoyer(LireChaine(ListeMessagesAEnvoyer_RS_CleNonRenseignee));
  TNoeudXml noeudListe = Enfant(message, kNoeudListe);
  if (!noeudListe) throw ExceptionListeMessagesAEnvoyer(Format(ListeMessagesAEnvoyer_RS_NoeudManquant, {kNoeudListe}));
  if (FListeMessages.contains(cle))
    throw ExceptionListeMessagesAEnvoyer(LireChaine(ListeMessagesAEnvoyer_RS_DoubleDeserialisation));
  auto liste = std::make_unique<TListeMessagesParDestinataire>();
  liste->DepuisTexte(noeudListe.Texte());
  FListeMessages.emplace(cle, std::move(liste));
}

void TListeMessagesAEnvoyer::AjouterMessage(const std::string& contexte, const std::string& destinataire,
                                            TRef<IResultat> message) {
  if (!message) return;
  const std::string cle = Cle(contexte, destinataire);
  auto& liste = FListeMessages[cle];
  if (!liste) {
    liste = std::make_unique<TListeMessagesParDestinataire>();
  } else {
    const std::string texte = message->GetTexte();
    for (const TRef<IResultat>& deja : liste->Messages())
      if (deja->GetTexte() == texte) return;
  }
  liste->Ajouter(std::move(message));
  Ecrire();
}

std::unique_ptr<TListeMessagesParDestinataire> TListeMessagesAEnvoyer::GetMessages(
    const std::vector<std::string>& contextes, const std::string& destinataire) {
  std::unique_ptr<TListeMessagesParDestinataire> resultat;
  for (const std::string& contexte : contextes) {
    auto it = FListeMessages.find(Cle(contexte, destinataire));
    if (it == FListeMessages.end()) continue;
    if (!resultat)
      resultat = it->second->Copier();
    else
      resultat->AjouterDe(*it->second);
    FListeMessages.erase(it);
  }
  Ecrire();
  return resultat;
}

void TListeMessagesAEnvoyer::Ecrire() {
  if (!FRacinePersistance) return;
  while (TNoeudXml ancien = Enfant(FRacinePersistance, kNoeudMessages)) ancien.Retirer();
  if (FListeMessages.empty()) return;
  TDocumentXml* document = FRacinePersistance.Document();
  TNoeudXml messages = FRacinePersistance.AjouterEnfant(document->CreerElement(kNoeudMessages));
  for (auto& [cle, liste] : FListeMessages) {
    TNoeudXml message = messages.AjouterEnfant(document->CreerElement(kNoeudMessage));
    AjouterNoeudTexte(message, kNoeudCle, cle);
    AjouterNoeudTexte(message, kNoeudListe, liste->VersTexte());
  }
}

}  // namespace korvo
