// The messages kept for administrators read from arbitrary bytes: an application parameters document whose
// "MESSAGES" element is read (first byte even), or one recipient's list in its "|" text form (odd); what was read is
// written back.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "Librairies/LibrairiesKorvo/Fondation.h"
#include "Librairies/LibrairiesKorvo/Xml/DocumentXml.h"
#include "serveur/ListeMessagesAEnvoyer.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  korvo::InitialiserFondation();
  korvo::InitialiserListeMessagesParDestinataire();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* donnees, size_t taille) {
  using namespace korvo;
  if (taille < 1) return 0;
  const std::string_view texte(reinterpret_cast<const char*>(donnees + 1), taille - 1);
  try {
    if (donnees[0] % 2 == 0) {
      std::unique_ptr<TDocumentXml> document = TDocumentXml::Charger(texte);
      if (!document || !document->Racine()) return 0;
      TListeMessagesAEnvoyer messages;
      messages.InitialiserPersistance(document->Racine());
      messages.AjouterMessage("x.zek", TListeMessagesAEnvoyer::Destinataire(0, 1),
                              TRef<IResultat>(CreerRef<TResultat>()));
    } else {
      TListeMessagesParDestinataire liste;
      liste.DepuisTexte(texte);
      std::ignore = liste.VersTexte();
    }
  } catch (const Exception&) {
  }
  return 0;
}
