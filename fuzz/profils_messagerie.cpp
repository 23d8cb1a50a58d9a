// Fuzz target of the mail profiles' readers: the first byte picks the reader, the rest is read as the controller's
// profiles file, as a RecupererListe answer (the binary formatter's form of the profile array, with and without
// sizes) or as a received TCommandeFichierProfils (its request and answer forms). Read errors are expected; crashes
// and leaks are not.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "CommunProduits/CourrierAssistance/CommandeFichierProfils.h"
#include "CommunProduits/SMTP/StockageParametresSmtp.h"
#include "Controleur/ServiceProfilsMessagerie.h"
#include "Librairies/LibrairiesKorvo/Exceptions.h"
#include "serialisation/BinaryFormatter.h"
#include "serialisation/Serialisation.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  korvo::InitialiserSerialisation();
  korvo::InitialiserCourrierAssistance();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* donnees, size_t taille) {
  using namespace korvo;
  if (taille < 1) return 0;
  const int selecteur = donnees[0] % 5;
  try {
    if (selecteur == 0) {
      const TArrayProfilMessagerie profils =
          LireFichierProfilsMessagerie(std::string_view(reinterpret_cast<const char*>(donnees + 1), taille - 1), "f");
      // What was read is written back and read again the same.
      if (LireFichierProfilsMessagerie(EcrireFichierProfilsMessagerie(profils), "f").size() != profils.size())
        __builtin_trap();
      return 0;
    }
    TBytesStream flux(std::vector<uint8_t>(donnees + 1, donnees + taille));
    std::unique_ptr<TBinaryFormatter> formateur;
    if (selecteur % 2 == 1)
      formateur = std::make_unique<TBinaryFormatterWithSize>(nullptr, false, &flux);
    else
      formateur = std::make_unique<TBinaryFormatter>(nullptr, false, &flux);
    if (selecteur >= 3) {
      TCommandeFichierProfils commande;
      if (selecteur == 3)
        commande.DeserialiserRequete(formateur.get(), TFSTout::Format());
      else
        commande.DeserialiserReponse(formateur.get(), TFSTout::Format());
      return 0;
    }
    TArrayProfilMessagerie profils;
    formateur->LireValeur(&profils, InfoType<TArrayProfilMessagerie>());
    for (const TypeProfilMessagerie& p : profils) (void)p.Parametres.MotDePasse.FormeValide();
  } catch (const Exception&) {
  }
  return 0;
}
