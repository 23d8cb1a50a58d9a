// The mail options of print definitions in their property tree: the recipients' rules, the numbering of their
// nodes, the templates read and written, a round trip through the XML file form.
#include "CommunProduits/SMTP/EmailOptionsCommun.h"

#include <gtest/gtest.h>

#include <string>

#include "Librairies/LibrairiesKorvo/Reglages/SauvegardeurXML.h"
#include "Librairies/LibrairiesKorvo/Xml/DocumentXml.h"

namespace korvo {
namespace {

using O = TOptionsEmailCommun;

TEST(TableEmailDestinataires, SansDoublonNiAdresseVide) {
  TTableEmailDestinataires t;
  EXPECT_TRUE(t.AjouterElement("Anne", "anne@exemple.fr"));
  EXPECT_FALSE(t.AjouterElement("Autre Anne", "anne@exemple.fr"));
  EXPECT_FALSE(t.AjouterElement("Sans adresse", ""));
  EXPECT_TRUE(t.AjouterElement("Anne", "Anne@exemple.fr"));  // case counts
  EXPECT_EQ(t.Count(), 2);
  EXPECT_EQ(t.NomDeEmail("anne@exemple.fr"), "Anne");
  EXPECT_EQ(t.NomDeEmail("inconnu@exemple.fr"), "");
  EXPECT_TRUE(t.EmailPresent("Anne@exemple.fr"));
  TTableEmailDestinataires u;
  u.AjouterElement("Bruno", "bruno@exemple.fr");
  u.AjouterElement("Doublon", "anne@exemple.fr");
  t.Add(u);
  t.Add(t);
  ASSERT_EQ(t.Count(), 3);
  EXPECT_EQ(t.NomDeElement(2), "Bruno");
  EXPECT_EQ(t.EmailDeElement(2), "bruno@exemple.fr");
  t.Vider();
  EXPECT_EQ(t.Count(), 0);
}

// Stored children under any names: duplicates and entries without address are dropped (the first name kept), a
// value that is no node is skipped, numbers order the entries; written back they are No0, No1...
TEST(TableEmailDestinataires, LectureEtNumerotation) {
  TProprietes p;
  const auto ajouter = [&](const std::string& no, const std::string& nom, const std::string& email) {
    p.Affecter("EmailsDestinataires." + no, std::make_unique<TProprietes>());
    if (!nom.empty()) p.Affecter("EmailsDestinataires." + no + ".Nom", nom);
    if (!email.empty()) p.Affecter("EmailsDestinataires." + no + ".Email", email);
  };
  for (int i = 0; i < 12; ++i) ajouter("No" + std::to_string(i), "n" + std::to_string(i), "e" + std::to_string(i));
  ajouter("No3", "premier", "double@exemple.fr");
  ajouter("No7", "second", "double@exemple.fr");
  ajouter("No9", "sans adresse", "");
  ajouter("Autre", "", "autre@exemple.fr");
  p.Affecter("EmailsDestinataires.Texte", "pas un noeud");
  TTableEmailDestinataires t;
  t.LireProps(p);
  ASSERT_EQ(t.Count(), 11);
  EXPECT_EQ(t.EmailDeElement(3), "double@exemple.fr");
  EXPECT_EQ(t.NomDeElement(3), "premier");
  EXPECT_EQ(t.EmailDeElement(8), "e10");  // No10 after No8, not after No1
  EXPECT_EQ(t.EmailDeElement(10), "autre@exemple.fr");
  EXPECT_EQ(t.NomDeElement(10), "");

  TProprietes ecrit;
  ecrit.Affecter("EmailsDestinataires.Ancien.Email", "ancien@exemple.fr");
  t.EcrireProps(ecrit);
  TProprietes* noeud = ecrit.Get("EmailsDestinataires", static_cast<TProprietes*>(nullptr));
  ASSERT_TRUE(noeud);
  EXPECT_EQ(noeud->NbProprietes(), 11);
  EXPECT_FALSE(ecrit.ProprieteExiste("EmailsDestinataires.Ancien"));
  EXPECT_EQ(ecrit.Get("EmailsDestinataires.No0.Email", std::string()), "e0");
  EXPECT_EQ(ecrit.Get("EmailsDestinataires.No3.Nom", std::string()), "premier");
  EXPECT_EQ(ecrit.Get("EmailsDestinataires.No10.Email", std::string()), "autre@exemple.fr");
}

TEST(OptionsEmailCommun, ArbreSansModelesLaisseToutVide) {
  TProprietes p;
  p.Affecter("EmailsDestinataires.No0.Email", "a@exemple.fr");
  O o;
  o.SetObjetMail(O::OrigineFicheCours, "gardé");
  o.LireOptions(p);
  EXPECT_EQ(o.ListeDestinataire().Count(), 1);
  EXPECT_EQ(o.GetObjetMail(O::OrigineFicheCours), "gardé");
  for (uint8_t i = 0; i < O::NombreOrigines; ++i) {
    if (i != O::OrigineFicheCours) EXPECT_EQ(o.GetObjetMail(static_cast<O::TypeOrigineEnvoiMail>(i)), "");
    EXPECT_EQ(o.GetContenuMail(static_cast<O::TypeOrigineEnvoiMail>(i)), "");
  }
  EXPECT_EQ(o.ObjetMailCoursSansInfos, "");
  EXPECT_EQ(o.IdentMailCoursSansInfos, 0u);
  // A value of another type raises.
  p.Affecter("ContenuMailCommun.IdentCoursSansInfos", "douze");
  EXPECT_ANY_THROW(o.LireOptions(p));
}

TEST(OptionsEmailCommun, AllerRetourParLeFichierXml) {
  O o;
  for (uint8_t i = 0; i < O::NombreOrigines; ++i) {
    const auto origine = static_cast<O::TypeOrigineEnvoiMail>(i);
    o.SetObjetMail(origine, "Objet " + std::string(O::NomOrigine(origine)));
    o.SetContenuMail(origine, "Bonjour,\r\nle document « " + std::to_string(i) + " » suit.");
  }
  o.SetContenuMail(O::OrigineListeAutre, "");
  o.ObjetMailCoursSansInfos = "Cours";
  o.ContenuMailCoursSansInfos = "Séance <déplacée> & \"notée\"";
  o.IdentMailCoursSansInfos = 4000000000u;
  o.ListeDestinataire().AjouterElement("Élodie Martin", "elodie@exemple.fr");
  o.ListeDestinataire().AjouterElement("", "secretariat@exemple.fr");
  TProprietes p;
  o.EcrireOptions(p);
  EXPECT_TRUE(p.ProprieteExiste("ContenuMailCommun.ListeAutre.Contenu"));  // written empty
  EXPECT_EQ(p.Get("ContenuMailCommun.ListeSalle.Objet", std::string()), "Objet ListeSalle");

  TDocumentXml document;
  document.SetRacine(document.CreerElement("Proprietes"));
  TSauvegardeurXML::EcrireXML(p, document.Racine());
  auto relu = TDocumentXml::Charger(document.Xml());
  TProprietes q;
  TSauvegardeurXML::LireXML(q, relu->Racine());
  O r;
  r.LireOptions(q);
  for (uint8_t i = 0; i < O::NombreOrigines; ++i) {
    const auto origine = static_cast<O::TypeOrigineEnvoiMail>(i);
    EXPECT_EQ(r.GetObjetMail(origine), o.GetObjetMail(origine));
    EXPECT_EQ(r.GetContenuMail(origine), o.GetContenuMail(origine));
  }
  EXPECT_EQ(r.ObjetMailCoursSansInfos, "Cours");
  EXPECT_EQ(r.ContenuMailCoursSansInfos, o.ContenuMailCoursSansInfos);
  EXPECT_EQ(r.IdentMailCoursSansInfos, 4000000000u);
  ASSERT_EQ(r.ListeDestinataire().Count(), 2);
  EXPECT_EQ(r.ListeDestinataire().NomDeElement(0), "Élodie Martin");
  EXPECT_EQ(r.ListeDestinataire().EmailDeElement(1), "secretariat@exemple.fr");
}

}  // namespace
}  // namespace korvo
