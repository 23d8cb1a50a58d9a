// The download order on loopback: a logged client fetches pieces of an external file of the published base; another
// rank, an unauthorised client and a negative position are answered without data; the request's bytes.

#include <gtest/gtest.h>

#include "BancOrdres.h"
#include "FichiersExternesEssai.h"
#include "bases/ListeNetBases.h"
#include "serveur/OrdreTelechargementFichierExterne.h"

namespace korvo::tests {
namespace {

struct TTelechargementEssai {
  TBancOrdres B{"modif", "modif"};
  TFichiersEssai E{B.Banc.Serveur.get()};
  TRef<TListeNetBases> Liste;
  uint32_t Cle = 0;

  TTelechargementEssai() {
    InitialiserOrdreTelechargementFichierExterne();
    Cle = E.Ajouter("a.txt", "0123456789");
    // As a served base once read.
    E.Net->EntrerEtat(ENB_Chargee);
    E.Net->SetEstEnService(true);
    Liste = CreerRef<TListeNetBases>(2);
    Liste->AjouterNetBaseAuRang(0, TProprio<TNetBase>(std::move(E.Net)), std::unique_ptr<TBaseXi>(std::move(E.Xi)));
    TSingletonDictionnaireExtensions::AjouterExtension(IListeNetBases::IID, Liste.get());
    TSingletonDictionnaireExtensions::AjouterExtension(IServeur::IID, B.Banc.Serveur.get());
  }
  ~TTelechargementEssai() {
    TSingletonDictionnaireExtensions::SupprimerExtension(IListeNetBases::IID);
    TSingletonDictionnaireExtensions::SupprimerExtension(IServeur::IID);
    // The base, and the provider it holds, before the server the provider listens to.
    Liste->DechargerToutesLesBases();
  }
  TProprio<TOrdreTelechargementFichierExterne> Demander(uint32_t rang, int64_t taille, int64_t position) {
    auto ordre = B.Ordre<TOrdreTelechargementFichierExterne>();
    ordre->FRangBase = rang;
    ordre->FIdentFichier = Cle;
    ordre->FTexte = "pièce jointe";
    ordre->FTaille = taille;
    ordre->FPosition = position;
    ordre->Envoyer(false, 0);
    return ordre;
  }
  static std::string Donnees(TOrdreTelechargementFichierExterne& o) {
    return std::string(reinterpret_cast<const char*>(o.FDonnees.Memory()), static_cast<size_t>(o.FDonnees.GetSize()));
  }
};

TEST(OrdreTelechargementFichierExterne, MorceauxDeLaBasePubliee) {
  TTelechargementEssai t;
  auto premier = t.Demander(0, 4, 0);
  EXPECT_EQ(premier->FCompteRendu, CRFEX_OK);
  EXPECT_EQ(TTelechargementEssai::Donnees(*premier), "0123");
  EXPECT_EQ(premier->FTexte, "pièce jointe");
  EXPECT_EQ(premier->FIdentFichier, t.Cle);
  EXPECT_EQ(TTelechargementEssai::Donnees(*t.Demander(0, 100, 4)), "456789");
  EXPECT_EQ(t.E.Fichiers->Lectures, 1);
  EXPECT_EQ(t.E.Fournisseur->NombreFichiersCaches(), 0u);
}

TEST(OrdreTelechargementFichierExterne, SansDonnees) {
  TTelechargementEssai t;
  struct TCas {
    const char* Nom;
    uint32_t Rang;
    int64_t Position;
    TypeCompteRenduActionFichierExterne Code;
  };
  for (const TCas& c : {TCas{"rang sans base", 1, 0, CRFEX_OK}, TCas{"rang hors liste", 9, 0, CRFEX_OK},
                        TCas{"position négative", 0, -1, CRFEX_ErreurIndetermine}}) {
    auto ordre = t.Demander(c.Rang, 4, c.Position);
    EXPECT_EQ(ordre->FCompteRendu, c.Code) << c.Nom;
    EXPECT_EQ(ordre->FDonnees.GetSize(), 0) << c.Nom;
  }
  // A connection that is no longer authorised gets nothing.
  t.B.Banc.Serveur->CoteTcp().ModifierClient(t.B.Client->Ident, [](TypeClientIP& ip) { ip.Statut = NonAutorise; });
  auto refuse = t.Demander(0, 4, 0);
  EXPECT_EQ(refuse->FCompteRendu, CRFEX_ErreurIndetermine);
  EXPECT_EQ(refuse->FDonnees.GetSize(), 0);
  EXPECT_EQ(t.E.Fichiers->Lectures, 0);
}

TEST(OrdreTelechargementFichierExterne, OctetsDeLaRequete) {
  InitialiserOrdreTelechargementFichierExterne();
  auto ordre = CreerProprio<TOrdreTelechargementFichierExterne>();
  ordre->FRangBase = 1;
  ordre->FIdentFichier = 0x0A0B;
  ordre->FTexte = "é";
  ordre->FPosition = 0x0102030405;
  ordre->FTaille = -1;
  std::vector<uint8_t> attendu{34, 0, 0, 0};
  for (char c : std::string_view("TORDRETELECHARGEMENTFICHIEREXTERNE")) attendu.push_back(static_cast<uint8_t>(c));
  for (uint8_t o :
       std::initializer_list<uint8_t>{1, 1, 0, 0, 0, 0x0B, 0x0A, 0,    0,    2,    0,    0,    0,    0xC3, 0xA9, 5,
                                      4, 3, 2, 1, 0, 0,    0,    0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF})
    attendu.push_back(o);
  EXPECT_EQ(TCanalOrdres::EcrireRequete(*ordre), attendu);
}

}  // namespace
}  // namespace korvo::tests
