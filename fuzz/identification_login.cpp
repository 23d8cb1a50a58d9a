// IDENTIFICATION, LOGIN and DELOGIN bodies and their answers, read from arbitrary bytes; a LOGIN that reads is
// checked against the test user base (the lookups and the password check a server runs), and a body that reads
// writes back to one that reads the same. The first byte picks the body.
#include <cstddef>
#include <cstdint>
#include <span>

#include "Librairies/LibrairiesKorvo/Fondation.h"
#include "Librairies/ReseauKorvo/EnregistrementOrdre.h"
#include "Librairies/ReseauKorvo/GestionUtilisateurConnecte.h"
#include "Librairies/ReseauKorvo/OrdresIdentificationLogin.h"
#include "SourceUtilisateursEssai.h"

namespace {
korvo::ISourceUtilisateurs* Source() {
  static korvo::TRef<korvo::tests::TSourceUtilisateursEssai> source =
      korvo::tests::TSourceUtilisateursEssai::Standard();
  return source.get();
}
}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  korvo::InitialiserFondation();
  Source();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* donnees, size_t taille) {
  using namespace korvo;
  if (taille == 0) return 0;
  const uint8_t choix = donnees[0] % 4;
  std::span<const uint8_t> octets(donnees + 1, taille - 1);
  // A whole record (header and body) or a bare body.
  TypeEnteteEnregistrement entete;
  std::span<const uint8_t> corps = octets;
  if (LireEnregistrement(octets, entete, corps) &&
      (entete.NumeroOrdre < OT_Identification || entete.NumeroOrdre > OT_Delogin))
    corps = octets;
  switch (choix) {
    case 0: {
      TypeOrdreIdentification o, relu;
      if (!LireIdentification(corps, o)) break;
      if (!LireIdentification(EcrireIdentification(o), relu) || relu.NomMachine != o.NomMachine ||
          relu.NomBase != o.NomBase || relu.CredentielMachine != o.CredentielMachine)
        __builtin_trap();
      break;
    }
    case 1: {
      TypeOrdreLogin o, relu;
      if (!LireLogin(corps, o)) break;
      if (!LireLogin(EcrireLogin(o), relu) || relu.Paire1 != o.Paire1 || relu.Paire2 != o.Paire2) __builtin_trap();
      TypePreparationAuthentification p = PreparerAuthentification(*Source(), o.Paire2.Login, o.Paire2.MotDePasse);
      if (p.Verification) p.Verification();
      if (p.Code != kAuthentificationOk && p.Verification) __builtin_trap();
      std::string clair;
      TexteCredentielLogin(o.Paire1.Login, clair);
      break;
    }
    case 2: {
      TypeReponseIdentification r;
      LireReponseIdentification(corps, r);
      TypeReponseLogin l;
      if (LireReponseLogin(corps, l)) {
        TypeReponseLogin relu;
        if (!LireReponseLogin(EcrireReponseLogin(l), relu) || relu.IdentUtilisateur != l.IdentUtilisateur)
          __builtin_trap();
        TexteResultatLogin(l.Code);
      }
      break;
    }
    default:
      // DELOGIN carries no body: whatever follows its header is ignored, the header alone is read.
      TexteModeLogin(choix);
      break;
  }
  return 0;
}
