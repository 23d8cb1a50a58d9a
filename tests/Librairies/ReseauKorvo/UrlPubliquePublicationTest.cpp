// The public address of a publication, from its settings.
#include <gtest/gtest.h>

#include "Librairies/LibrairiesKorvo/Exceptions.h"
#include "Librairies/ReseauKorvo/UrlPubliquePublication.h"

namespace korvo::tests {
namespace {

TEST(UrlPubliquePublication, TableDesParametres) {
  struct TCas {
    const char* Nom;
    TypeParametresPublication Parametres;
    const char* Attendue;
  };
  const auto p = [](std::string publique, std::string machine, std::string port, bool chiffre, std::string racine) {
    TypeParametresPublication r;
    r.AdressePublique = std::move(publique);
    r.NomMachineLocal = std::move(machine);
    r.PortTcpEcoute = std::move(port);
    r.Chiffre = chiffre;
    r.Racine = std::move(racine);
    return r;
  };
  const TCas cas[] = {
      {"adresse publique d'abord", p("https://edt.lycee.fr/", "SERVEUR", "8080", false, "edt"),
       "https://edt.lycee.fr/"},
      {"ni adresse ni poste", p("", "", "8080", true, "edt"), ""},
      {"poste en minuscules, port, racine", p("", "Serveur-EDT", "8080", false, "edt"), "http://serveur-edt:8080/edt/"},
      {"chiffré, sans racine", p("", "srv.lycee.local", "49443", true, ""), "https://srv.lycee.local:49443/"},
      {"port invalide : 80", p("", "srv", "99999", false, ""), "http://srv:80/"},
      {"port vide : 80", p("", "srv", "", false, "a/b"), "http://srv:80/a/b/"},
  };
  for (const TCas& c : cas) {
    SCOPED_TRACE(c.Nom);
    EXPECT_EQ(UrlPubliquePublication(c.Parametres), c.Attendue);
  }
  // Parts that make no URL.
  EXPECT_THROW(UrlPubliquePublication(p("", "poste avec espace", "80", false, "")), Exception);
  EXPECT_THROW(UrlPubliquePublication(p("", "srv", "80", false, "racine?x=1")), Exception);
}

}  // namespace
}  // namespace korvo::tests
