// The machine's URL reservations and certificate bindings through TAdminConfigHttp, in a temporary machine
// settings tree: the conflicts of prefixes, the rights explained, the sort, the certificate checks, the bindings
// made all or none, and the refusal without root.
#include "CommunProduits/ConfigAdmin/AdminConfigHttp.h"

#include <gtest/gtest.h>

#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <functional>

#include "CertificatDeTest.h"
#include "ConfigAdminEssai.h"

namespace korvo {
namespace {

using tests::VariableEnvironnement;

std::string Message(const std::function<void()>& AAppel) {
  try {
    AAppel();
  } catch (const Exception& e) {
    return e.Message();
  }
  return "(rien)";
}

TypeReservationUrl Reservation(const std::string& APrefixe, const std::string& AAcl = "g:users:x") {
  TypeReservationUrl r;
  r.PrefixeUrl = APrefixe;
  r.Sddl = AAcl;
  return r;
}

class AdminConfigHttp : public ::testing::Test {
 protected:
  tests::DossierTemporaire Dossier;
  VariableEnvironnement Machine{"KORVO_DOSSIER_CONFIGURATION_MACHINE", (Dossier / "machine").string()};
  TAdminConfigHttp Admin;

  // A certificate of the machine's "MY" store.
  TRef<ICertificat> Importer(const tests::TCertificatDeTest& ACertificat, bool AAvecCle = true) {
    const std::string pem = ACertificat.PemCertificat + (AAvecCle ? ACertificat.PemCle : std::string());
    return OuvrirMagasinSysteme("MY", true)->Ajouter(ChargerCertificat(TOctets(pem.begin(), pem.end())).get(), "");
  }
  TypeLiaisonCertificat Liaison(const std::string& AMasque, int32_t AFamille, ICertificat* ACertificat) {
    TypeLiaisonCertificat l;
    l.MasqueReseau = AMasque;
    l.TypeAdresse = AFamille;
    if (ACertificat) l.Sha1Certificat = ACertificat->Empreinte();
    l.AppId = AppIdLiaisonsKorvo;
    return l;
  }
};

TEST_F(AdminConfigHttp, ReservationsEtLeursConflits) {
  if (geteuid() != 0) GTEST_SKIP() << "root needed";
  Admin.CreerReservation(Reservation("https://+:443/zk/"));
  EXPECT_EQ(Message([&] { Admin.CreerReservation(Reservation("http://+:443/zk/")); }),
            "Le prefixe d'URL http://+:443/zk/ ne peut pas être réservé car le préfixe https://+:443/zk/ est déjà "
            "réservé.");
  EXPECT_EQ(Message([&] { Admin.CreerReservation(Reservation("https://+:443/zk")); }),
            "Le préfixe d'URL https://+:443/zk/ est déjà réservé.");
  EXPECT_EQ(Message([&] { Admin.CreerReservation(Reservation("https://+:443/a/", "g:users:q")); }),
            "La réservation du préfixe d'URL https://+:443/a/ a échoué (0x00000057) : Paramètre incorrect.");
  // Stored with its final "/"; found whatever the case.
  Admin.CreerReservation(Reservation("http://+:80/zk", "u:zekora:w"));
  EXPECT_TRUE(Admin.PrefixeUrlDejaReserve("HTTP://+:80/ZK/"));
  TypeReservationUrl r = Reservation("http://+:80/zk/", "");
  ASSERT_TRUE(Admin.ChercherReservationParPrefixe(r));
  EXPECT_EQ(r.Sddl, "u:zekora:w");
  EXPECT_EQ(r.PrefixeUrlDecompose.PortTcp, 80);
  EXPECT_EQ(r.PrefixeUrlDecompose.NomServeur, "+");
  EXPECT_EQ(r.PrefixeUrlDecompose.ParamUrl, "/zk/");
  // Both rights given to an account are stored "xw", in the same entry of the table.
  Admin.ModifierDroitsReservation(Reservation("http://+:80/zk/", "u:zekora:wx,g:users:x"));
  const auto liste = Admin.ListerReservationsUrl();
  ASSERT_EQ(liste.size(), 2u);
  EXPECT_EQ(liste[1].PrefixeUrl, "http://+:80/zk/");
  EXPECT_EQ(liste[1].Sddl, "u:zekora:xw,g:users:x");
  Admin.SupprimerReservation(Reservation("http://+:80/zk/"));
  EXPECT_EQ(Message([&] { Admin.SupprimerReservation(Reservation("http://+:80/zk/")); }),
            "La suppression de la réservation du préfixe d'URL http://+:80/zk/ a échoué (0x00000490) : Élément "
            "introuvable.");
  EXPECT_EQ(Admin.ListerReservationsUrl().size(), 1u);
}

TEST_F(AdminConfigHttp, DroitsEnClair) {
  const struct {
    std::string Acl;
    bool AvecSddl;
    std::string Attendu;
  } cas[] = {
      {"g:users:x", false, "users peut écouter"},
      {"g:users:x", true, "users peut écouter\r\n\r\nSDDL : g:users:x"},
      {"u:0:xw,g:users:w,u:lecteur:r", false,
       "root peut écouter et déléguer\r\nusers peut déléguer\r\nlecteur peut lire"},
      {"", false, "Aucun droit"},
      {"u:a:rx", false, ""},
      {"pas une liste", true, "\r\n\r\nSDDL : pas une liste"},
  };
  for (const auto& c : cas) EXPECT_EQ(TAdminConfigHttp::SddlEnClair(c.Acl, c.AvecSddl), c.Attendu) << c.Acl;
  EXPECT_EQ(TAdminConfigHttp::DroitsEnClair({Reservation("http://+:80/"), Reservation("http://+:81/", "")}, false),
            (std::vector<std::string>{"users peut écouter", "Aucun droit"}));
}

TEST_F(AdminConfigHttp, TriDesReservations) {
  const std::vector<std::string> attendu = {
      "https://+:443/",       "http://+:80/",         "http://+:8080/", "http://Alpha:80/",
      "http://serveur:80/a/", "http://serveur:80/b/", "http://*:80/",
  };
  std::vector<std::string> melange = attendu;
  std::reverse(melange.begin(), melange.end());
  std::rotate(melange.begin(), melange.begin() + 3, melange.end());
  std::string erreur;
  std::vector<TypeReservationUrlMachine> table;
  for (const auto& p : melange) table.push_back({p, "g:users:x"});
  ASSERT_TRUE(EcrireReservationsUrlMachine(table, erreur)) << erreur;
  auto liste = Admin.ListerReservationsUrl();
  TAdminConfigHttp::TrierListeReservationsUrl(liste);
  std::vector<std::string> trie;
  for (const auto& r : liste) trie.push_back(r.PrefixeUrl);
  EXPECT_EQ(trie, attendu);
  EXPECT_EQ(TAdminConfigHttp::TexteTypeAdresse(2), "IP v4");
  EXPECT_EQ(TAdminConfigHttp::TexteTypeAdresse(23), "IP v6");
  EXPECT_EQ(TAdminConfigHttp::TexteTypeAdresse(17), "(17)");
}

TEST_F(AdminConfigHttp, VerificationDesCertificats) {
  const auto bon = Importer(tests::CreerCertificatDeTest("Serveur", true, ""));
  const auto sansUsage = Importer(tests::CreerCertificatDeTest("Sans usage", false, ""));
  const auto sansCle = ChargerCertificat([] {
    const std::string pem = tests::CreerCertificatDeTest("Sans clé", true, "").PemCertificat;
    return TOctets(pem.begin(), pem.end());
  }());
  const auto expire = Importer(tests::CreerCertificatDeTest("Expiré", true, "", "DNS:localhost", -40, -10));
  const auto futur = Importer(tests::CreerCertificatDeTest("Futur", true, "", "DNS:localhost", 5, 30));
  const std::string horsValidite = "Le certificat n'est valide que du ";
  const struct {
    ICertificat* Certificat;
    std::string Debut;
  } cas[] = {
      {nullptr, "Le certificat est introuvable."},
      {sansUsage.get(),
       "Le certificat ne convient pas car il n'a pas pour rôle de garantir l'identité d'un serveur distant."},
      {sansCle.get(), "Le certificat ne convient pas car il n'y a pas de clé privée associée."},
      {expire.get(), horsValidite},
      {futur.get(), horsValidite},
      {bon.get(), "(rien)"},
  };
  for (const auto& c : cas)
    EXPECT_TRUE(Message([&] { TAdminConfigHttp::VerifierCertificat(c.Certificat); }).starts_with(c.Debut))
        << Message([&] { TAdminConfigHttp::VerifierCertificat(c.Certificat); });
  const std::string m = Message([&] { TAdminConfigHttp::VerifierCertificat(expire.get()); });
  EXPECT_TRUE(m.size() == horsValidite.size() + 25 && m[horsValidite.size() + 2] == '/' && m.ends_with(".")) << m;
}

TEST_F(AdminConfigHttp, LiaisonsToutesOuAucune) {
  if (geteuid() != 0) GTEST_SKIP() << "root needed";
  EXPECT_EQ(Message([&] { Admin.VerifierLiaisonsCertificatsAveclePort(443); }),
            "Aucune liaison avec un certificat n'a été définie pour le port 443.");
  const auto bon = Importer(tests::CreerCertificatDeTest("Serveur lié", true, ""));
  Admin.CreerLiaisonsCertificat({Liaison("0.0.0.0:443", 2, bon.get()), Liaison("[::]:443", 23, bon.get())});
  Admin.VerifierLiaisonsCertificatsAveclePort(443);
  auto liste = Admin.ListerLiaisonsCertificats();
  ASSERT_EQ(liste.size(), 2u);
  EXPECT_EQ(liste[0].StrTypeAdresse, "IP v4");
  EXPECT_EQ(liste[1].StrTypeAdresse, "IP v6");
  EXPECT_EQ(liste[0].NomMagasin, "MY");
  EXPECT_EQ(liste[0].ObjetCertificat, bon->NomSujet(CERT_SIMPLE_NAME_STR));
  EXPECT_EQ(liste[0].Buffer[0] | (liste[0].Buffer[1] << 8), AF_INET);
  EXPECT_EQ((liste[0].Buffer[2] << 8) | liste[0].Buffer[3], 443);
  // The second family's binding exists: neither is made.
  const std::string existante = Message([&] {
    Admin.CreerLiaisonsCertificat({Liaison("0.0.0.0:9443", 2, bon.get()), Liaison("[::]:443", 23, bon.get())});
  });
  EXPECT_NE(existante.find("(0x000000B7)"), std::string::npos) << existante;
  EXPECT_EQ(Admin.ListerLiaisonsCertificats().size(), 2u);
  TypeLiaisonCertificat l = Liaison("0.0.0.0:9443", 2, nullptr);
  EXPECT_FALSE(Admin.ChercherLiaisonParMasqueReseauEtTypeAdresse(l));
  EXPECT_EQ(Message([&] { Admin.CreerLiaisonCertificat(Liaison("0.0.0.0", 2, bon.get())); }),
            "Masque réseau invalide (0x00000057) : Paramètre incorrect.");
  // A binding whose certificate expired, one whose certificate is missing.
  const auto expire = Importer(tests::CreerCertificatDeTest("Expiré", true, "", "DNS:localhost", -40, -10));
  Admin.CreerLiaisonCertificat(Liaison("0.0.0.0:8443", 2, expire.get()));
  EXPECT_TRUE(Message([&] { Admin.VerifierLiaisonsCertificatsAveclePort(8443); })
                  .starts_with("La liaison avec un certificat pour le masque réseau 0.0.0.0:8443 est invalide : Le "
                               "certificat n'est valide que du "));
  TypeLiaisonCertificat absente = Liaison("[::]:8444", 23, nullptr);
  absente.Sha1Certificat.Valeur.fill(0x11);
  Admin.CreerLiaisonCertificat(absente);
  ASSERT_TRUE(Admin.ChercherLiaisonParMasqueReseauEtTypeAdresse(absente));
  EXPECT_EQ(absente.ObjetCertificat, "Certificat introuvable " + std::string(40, '1'));
  EXPECT_EQ(Message([&] { Admin.VerifierLiaisonsCertificatsAveclePort(8444); }),
            "La liaison avec un certificat pour le masque réseau [::]:8444 est invalide : Le certificat est "
            "introuvable.");
  Admin.SupprimerLiaisonCertificat(absente);
  EXPECT_FALSE(Admin.ChercherLiaisonParMasqueReseauEtTypeAdresse(absente));
}

// Without root every change is refused as access is, and the tables stay as they were.
TEST_F(AdminConfigHttp, SansRootRienNEstModifie) {
  tests::ExecuterSansDroits([](const std::filesystem::path& dossier) {
    VariableEnvironnement machine("KORVO_DOSSIER_CONFIGURATION_MACHINE", (dossier / "machine").string());
    std::string erreur;
    ASSERT_TRUE(EcrireReservationsUrlMachine({{"https://+:443/zk/", "g:users:x"}}, erreur)) << erreur;
    TypeLiaisonCertificatMachine liaison{"0.0.0.0:443", 2, {}, AppIdLiaisonsKorvo, ""};
    ASSERT_TRUE(EcrireLiaisonsCertificatsMachine({liaison}, erreur)) << erreur;
    const auto reservations = LireReservationsUrlMachine();
    const auto liaisons = LireLiaisonsCertificatsMachine();
    TAdminConfigHttp admin;
    const std::string refus = "(0x00000005) : Accès refusé";
    TypeLiaisonCertificat l;
    l.MasqueReseau = "[::]:443";
    l.TypeAdresse = 23;
    l.ObjetCertificat = "Serveur";
    for (const auto& appel : std::vector<std::function<void()>>{
             [&] { admin.CreerReservation(Reservation("http://+:80/")); },
             [&] { admin.SupprimerReservation(Reservation("https://+:443/zk/")); },
             [&] { admin.ModifierDroitsReservation(Reservation("https://+:443/zk/", "u:nobody:xw")); },
             [&] { admin.CreerLiaisonCertificat(l); },
             [&] { admin.SupprimerLiaisonCertificat(admin.ListerLiaisonsCertificats().at(0)); },
         })
      EXPECT_NE(Message(appel).find(refus), std::string::npos) << Message(appel);
    EXPECT_EQ(LireReservationsUrlMachine(), reservations);
    EXPECT_EQ(LireLiaisonsCertificatsMachine(), liaisons);
  });
}

}  // namespace
}  // namespace korvo
