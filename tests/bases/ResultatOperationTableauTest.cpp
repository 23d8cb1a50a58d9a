// Results of the table layer and batch results: texts and kinds, the outcome of a batch per option, and the
// written form read in a base whose article numbers differ.
#include "bases/Bases.h"
#include "bases/ResultatOperationTableau.h"

#include <gtest/gtest.h>

#include "BaseEssai.h"
#include "DeuxEcolesEssai.h"
#include "Librairies/LibrairiesKorvo/Encodage.h"
#include "Librairies/LibrairiesKorvo/Flux.h"
#include "TablesEssai.h"
#include "serialisation/BinaryFormatter.h"

namespace korvo::tests {
namespace {

TRef<TResultatOperationTableau> NouveauTableau(TXiClientServeur_* table = nullptr) {
  InitialiserBases();
  auto r = CreerRef<TResultatOperationTableau>();
  r->DefinirTable(table);
  return r;
}

TEST(NetResultat, TextesEtGenres) {
  InitialiserBases();
  struct Cas {
    TRef<IResultat> resultat;
    const char* texte;
  };
  const Cas cas[] = {
      {TRef<IResultat>(CreerRef<TResultatBaseCreationImpossible>()), "Cet article existe déjà"},
      {TRef<IResultat>(CreerRef<TResultatBaseModificationImpossible>()), "Modification impossible"},
      {TRef<IResultat>(CreerRef<TResultatBaseSuppressionImpossible>()), "Suppression impossible"},
      {TRef<IResultat>(CreerRef<TResultatBaseArticleInexistant>()), "Article Inexistant"},
      {TRef<IResultat>(CreerRef<TResultatBaseArticleParDefaut>()),
       "Le traitement n'est pas autorisé sur un article par défaut"},
  };
  for (const Cas& c : cas) {
    EXPECT_EQ(c.resultat->GetTexte(), c.texte);
    EXPECT_TRUE(c.resultat->EstErreur()) << c.texte;
    EXPECT_FALSE(c.resultat->EstAnnulation()) << c.texte;
    try {
      c.resultat->Declencher();
    } catch (const EResultatAnnulation&) {
      ADD_FAILURE() << "une erreur n'est pas une annulation";
    } catch (const EResultat& e) {
      EXPECT_EQ(std::string(e.what()), c.texte);
    }
  }
}

TEST(NetResultat, DetailDeLaCleSurDemande) {
  InitialiserBases();
  TRef<IResultat> r(CreerRef<TResultatBaseCreationImpossible>("6A", "CLASSE"));
  EXPECT_EQ(r->GetTexte(), "Cet article existe déjà");
  TResultatBase::AvecDetailCle() = true;
  EXPECT_EQ(r->GetTexte(), "Cet article existe déjà: 6A (CLASSE)");
  TRef<IResultat> m(CreerRef<TResultatBaseModificationImpossible>("6B", "CLASSE"));
  EXPECT_EQ(m->GetTexte(), "Modification impossible: 6B (CLASSE)");
  TResultatBase::AvecDetailCle() = false;
}

TEST(NetResultat, AjouterResultatAErreur) {
  TRef<IResultat> erreur;
  AjouterResultatAErreur(nullptr, erreur, "contexte");
  EXPECT_FALSE(erreur);
  AjouterResultatAErreur(CreerErreur("un").get(), erreur, "contexte");
  AjouterResultatAErreur(CreerErreur("deux").get(), erreur, "autre");
  ASSERT_TRUE(erreur);
  EXPECT_EQ(erreur->GetTexte(), "contexte");
  EXPECT_EQ(erreur->NombreResultats(), 2);
}

// (successes, failed, cancelled) -> failure, cancellation, and whether Terminer answers the batch per option.
TEST(ResultatOperationTableau, IssueSelonLesListesEtLOption) {
  struct Cas {
    int32_t succes;
    std::vector<uint32_t> echecs, annulations;
    bool erreur, annulation;
    bool rendu[3];  // OOT_AnnulerSiErreur, OOT_ContinuerSiErreur, OOT_ContinuerSiErreurRetourSucces
  };
  const Cas cas[] = {
      {0, {}, {}, false, false, {false, false, true}},   {3, {}, {}, false, false, {false, false, true}},
      {1, {5}, {}, true, false, {true, true, true}},     {0, {5}, {5}, true, true, {true, true, true}},
      {0, {}, {7}, false, true, {true, true, true}},     {1, {}, {7}, false, false, {true, true, true}},
      {0, {5, 6}, {5}, true, false, {true, true, true}},
  };
  for (size_t i = 0; i < std::size(cas); ++i) {
    const Cas& c = cas[i];
    TRef<TResultatOperationTableau> r = NouveauTableau();
    for (int32_t s = 0; s < c.succes; ++s) r->AjouterSucces();
    for (uint32_t n : c.echecs) {
      r->AjouterErreur(n);
      r->AjouterResultat(CreerErreur("échec").get());
    }
    for (uint32_t n : c.annulations) {
      r->AjouterAnnulation(n);
      r->AjouterResultat(TRef<IResultat>(CreerRef<TErreurAnnulation>("annulé")).get());
    }
    EXPECT_EQ(r->EstErreur(), c.erreur) << "cas " << i;
    EXPECT_EQ(r->EstAnnulation(), c.annulation) << "cas " << i;
    const TypeOptionOperationTableau options[] = {OOT_AnnulerSiErreur, OOT_ContinuerSiErreur,
                                                  OOT_ContinuerSiErreurRetourSucces};
    for (int o = 0; o < 3; ++o) {
      TRef<IResultat> fin = r->Terminer(options[o]);
      EXPECT_EQ(fin.get() != nullptr, c.rendu[o]) << "cas " << i << " option " << o;
      if (fin) {
        EXPECT_EQ(fin.get(), static_cast<IResultat*>(r.get()));
      }
    }
  }
}

TEST(ResultatOperationTableau, ExceptionsRecues) {
  TRef<TResultatOperationTableau> r = NouveauTableau();
  IEditionResultatOperationTableau* edition = r.get();
  // A carried result is kept as it is; a plain exception becomes an error of its message.
  EXPECT_TRUE(edition->AjouterException(EResultat(TRef<IResultat>(CreerRef<TResultatBaseModificationImpossible>())), 4,
                                        OOT_ContinuerSiErreur));
  EXPECT_TRUE(edition->AjouterException(Exception("disque plein"), 5, OOT_ContinuerSiErreur));
  EXPECT_TRUE(edition->AjouterException(EResultatAnnulation(TRef<IResultat>(CreerRef<TErreurAnnulation>("non"))), 6,
                                        OOT_ContinuerSiErreur));
  // Neither a failure nor a cancellation: a success.
  edition->AjouterResultatElement(TRef<IResultat>(CreerRef<TResultat>()).get(), 7, OOT_AnnulerSiErreur);
  EXPECT_EQ(r->NombreSucces(), 1);
  EXPECT_EQ(r->GetEchecs(), (std::vector<uint32_t>{4, 5, 6}));
  EXPECT_EQ(r->GetAnnulations(), (std::vector<uint32_t>{6}));
  const auto enfants = r->GetResultats();
  ASSERT_EQ(enfants.size(), 4u);
  EXPECT_EQ(enfants[0]->GetTexte(), "Modification impossible");
  EXPECT_EQ(enfants[1]->GetTexte(), "disque plein");
  // The batch result handed back to itself is not its own child.
  edition->AjouterResultatElement(r.get(), 8, OOT_ContinuerSiErreur);
  EXPECT_EQ(r->NombreResultats(), 4);
}

TEST(ResultatOperationTableau, AnnulerSiErreurLeveAuPremierEchec) {
  TRef<TResultatOperationTableau> r = NouveauTableau();
  r->AjouterSucces();
  r->AjouterSucces();
  try {
    r->AjouterException(EResultat(TRef<IResultat>(CreerRef<TResultatBaseSuppressionImpossible>())), 3,
                        OOT_AnnulerSiErreur);
    FAIL() << "le tableau aurait dû être levé";
  } catch (const EResultat& e) {
    EXPECT_EQ(e.Resultat().get(), static_cast<IResultat*>(r.get()));
  }
  EXPECT_EQ(r->NombreSucces(), 2);
  EXPECT_EQ(r->GetEchecs(), (std::vector<uint32_t>{3}));
}

TRef<TResultatOperationTableau> Lire(const std::vector<uint8_t>& octets, TNetBase* contexte) {
  TMemoryStream flux;
  flux.WriteBuffer(octets.data(), static_cast<int64_t>(octets.size()));
  flux.SetPosition(0);
  TBinaryFormatter f(&TEncodage::UTF8(), false, &flux);
  f.SetContexteSerialisation(contexte);
  auto lu = TRef<TResultatOperationTableau>::Adopter(LireObjet<TResultatOperationTableau>(&f, TFSTout::Format()));
  EXPECT_EQ(flux.Restant(), 0);
  return lu;
}

TEST(ResultatOperationTableau, AllerRetourEntreDeuxBasesParIdentifiants) {
  DeuxEcoles e;
  ASSERT_NE(e.numerosA, e.numerosB);
  TRef<TResultatOperationTableau> r = NouveauTableau(e.a.Classes.get());
  r->AjouterSucces();
  r->AjouterResultatElement(TRef<IResultat>(CreerRef<TResultatBaseArticleParDefaut>(e.a.Classes.get())).get(),
                            e.numerosA[1], OOT_ContinuerSiErreur);
  r->AjouterAnnulation(e.numerosA[2]);
  r->AjouterErreur(e.numerosA[2]);

  TRef<TResultatOperationTableau> lu = Lire(Ecrire(r.get(), &e.a), &e.b);
  EXPECT_EQ(lu->GetTable(), static_cast<TXiClientServeur_*>(e.b.Classes.get()));
  EXPECT_EQ(lu->NombreSucces(), 1);
  EXPECT_EQ(lu->GetEchecs(), (std::vector<uint32_t>{e.numerosB[1], e.numerosB[2]}));
  EXPECT_EQ(lu->GetAnnulations(), (std::vector<uint32_t>{e.numerosB[2]}));
  ASSERT_EQ(lu->NombreResultats(), 1);
  EXPECT_EQ(lu->GetResultats()[0]->GetTexte(), "Le traitement n'est pas autorisé sur un article par défaut");
  EXPECT_TRUE(lu->EstErreur());
}

TEST(ResultatOperationTableau, ArticlesAbsentsALEcritureEtALaLecture) {
  DeuxEcoles e;
  TRef<TResultatOperationTableau> r = NouveauTableau(e.a.Classes.get());
  r->AjouterErreur(e.numerosA[3]);  // the receiver has no such article
  EXPECT_THROW(Lire(Ecrire(r.get(), &e.a), &e.b), EExceptionArticleInexistant);

  // An article deleted since it failed: raises unless identifiers are tolerant, then travels as 0.
  TRef<TResultatOperationTableau> t = NouveauTableau(e.a.Classes.get());
  t->AjouterErreur(e.numerosA[0]);
  ASSERT_TRUE(e.a.Classes->Supprimer(e.numerosA[0]));
  EXPECT_THROW(Ecrire(t.get(), &e.a), EExceptionArticleInexistant);
  t->DefinirIdentifiantsTolerants(true);
  EXPECT_EQ(Lire(Ecrire(t.get(), &e.a), &e.b)->GetEchecs(), (std::vector<uint32_t>{0}));

  // A table the receiver does not store is a read error.
  TBaseCompteurs sansTables;
  EXPECT_THROW(Lire(Ecrire(t.get(), &e.a), &sansTables), EExceptionLectureStream);
}

}  // namespace
}  // namespace korvo::tests
