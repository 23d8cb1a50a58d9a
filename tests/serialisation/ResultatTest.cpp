#include "serialisation/Resultat.h"

#include <gtest/gtest.h>

#include "Fixtures.h"
#include "JournauxEssai.h"
#include "Librairies/LibrairiesKorvo/DictionnaireExtensions.h"
#include "Librairies/LibrairiesKorvo/Journaux/JournalisationEchecs.h"
#include "OctetsEssai.h"
#include "serialisation/BinaryFormatter.h"
#include "serialisation/Erreur.h"
#include "serialisation/ExceptionsNet.h"
#include "serialisation/Parametres.h"

namespace korvo {
namespace {

using tests::Chaine;
using tests::Hexa;
using tests::Octets;
using tests::operator+;

Octets EcrireSansNom(IInterface* objet) {
  TMemoryStream flux;
  TBinaryFormatter f(nullptr, false, &flux);
  TFSTout::Format()->Serialiser(objet, &f);
  return flux.Bytes();
}

TEST(Resultat, FormesBinaires) {
  TRef<IResultat> vide(CreerRef<TResultat>());
  EXPECT_EQ(EcrireSansNom(vide.get()), Hexa("00000000"));
  TRef<IResultat> erreur(CreerRef<TErreur>("abc"));
  EXPECT_EQ(EcrireSansNom(erreur.get()), Hexa("00000000") + Chaine("abc"));
  erreur->AjouterResultat(vide.get());
  EXPECT_EQ(EcrireSansNom(erreur.get()), Hexa("01000000") + Chaine("TRESULTAT") + Hexa("00000000") + Chaine("abc"));
}

TEST(Resultat, ArbreAplatiEnProfondeur) {
  TRef<IResultat> racine(CreerRef<TResultat>());
  TRef<IResultat> e1(CreerRef<TErreur>("E1")), e2(CreerRef<TErreur>("E2")), e3(CreerRef<TErreur>("E3"));
  e1->AjouterResultat(e2.get());
  racine->AjouterResultat(e1.get());
  e3->AjouterAuResultat(racine.get());
  racine->AjouterResultat(nullptr);
  std::vector<std::string> textes;
  for (const TRef<IResultat>& r : racine->GetTousLesResultats()) textes.push_back(r->GetTexte());
  EXPECT_EQ(textes, (std::vector<std::string>{"E1", "E2", "E3"}));
  EXPECT_EQ(racine->NombreResultats(), 2);
}

// A result left unread on purpose: one debug line that says why, with the whole text of an error; none for nil.
TEST(Resultat, IgnoreEnDebug) {
  TProprio<tests::TJournauxEssai> journaux = CreerProprio<tests::TJournauxEssai>();
  journaux->NiveauMax = NiveauJournalDebug;
  TSingletonDictionnaireExtensions::AjouterExtension(IJournauxEvenements::IID,
                                                     static_cast<IJournauxEvenements*>(journaux.get()));
  TRef<IResultat> erreur(CreerRef<TErreur>("E1"));
  TRef<IResultat> enfant(CreerRef<TErreur>("E2"));
  erreur->AjouterResultat(enfant.get());
  IgnorerResultat(TRef<IResultat>(), "rien");
  IgnorerResultat(erreur, "sans suite");
  IgnorerResultat(TRef<IResultat>(CreerRef<TResultat>()), "succès");
  TSingletonDictionnaireExtensions::SupprimerExtension(IJournauxEvenements::IID);
  ASSERT_EQ(journaux->Evenements.size(), 2u);
  EXPECT_EQ(journaux->Evenements[0].Information, "sans suite");
  EXPECT_EQ(journaux->Evenements[0].Detail, "E1\nE2");
  EXPECT_EQ(journaux->Evenements[0].Niveau, NiveauJournalDebug);
  EXPECT_EQ(journaux->Evenements[1].Information, "succès");
  EXPECT_EQ(journaux->Evenements[1].Detail, "");
}

TEST(Resultat, DeclencherSelonLAnnulation) {
  TRef<IResultat> annulation(CreerRef<TErreurAnnulation>("stop"));
  EXPECT_TRUE(annulation->EstAnnulation());
  EXPECT_TRUE(annulation->EstErreur());
  try {
    annulation->Declencher();
  } catch (const EResultatAnnulation& e) {
    EXPECT_EQ(e.Message(), "stop");
    EXPECT_EQ(e.Resultat(), annulation);
  }
  TRef<IResultat> erreur(CreerRef<TErreur>("panne"));
  try {
    erreur->Declencher();
  } catch (const EResultatAnnulation&) {
    ADD_FAILURE();
  } catch (const EResultat& e) {
    EXPECT_EQ(e.Message(), "panne");
  }
}

TEST(Resultat, AjouterDansResultatCreeLErreurParente) {
  TRef<IErreur> erreur(CreerRef<TErreur>("enfant"));
  TRef<IResultat> resultat;
  erreur->AjouterDansResultat(resultat, "parent");
  ASSERT_TRUE(resultat);
  EXPECT_EQ(resultat->GetTexte(), "parent");
  ASSERT_EQ(resultat->NombreResultats(), 1);
  EXPECT_EQ(resultat->GetResultats()[0], TRef<IResultat>(erreur));
}

TEST(Resultat, EResultatAjouterResultatParent) {
  EResultat e(CreerErreur("bas"));
  e.AjouterResultatParent(CreerErreur("haut"));
  EXPECT_EQ(e.Message(), "haut");
  ASSERT_EQ(e.Resultat()->NombreResultats(), 1);
  EXPECT_EQ(e.Resultat()->GetResultats()[0]->GetTexte(), "bas");
}

TEST(Resultat, ArbreAllerRetourDansLOrdre) {
  for (const tests::TFixture& f : tests::Fixtures()) {
    if (f.Genre != tests::TGenreFixture::Resultat) continue;
    EXPECT_EQ(tests::LireFixture(f.Genre, f.AvecTaille, f.Donnees),
              "(Première erreur(Détail(),),Annulé par l'utilisateur(),(),)")
        << f.Nom;
  }
}

TEST(Resultat, ResultatLuLibereParComptage) {
  TMemoryStream flux;
  {
    TBinaryFormatter f(nullptr, false, &flux);
    TRef<IResultat> erreur(CreerRef<TErreurAnnulation>("x"));
    f.EcrireInterface(erreur.get(), TFSTout::Format());
  }
  flux.SetPosition(0);
  TBinaryFormatter f(nullptr, false, &flux);
  TRef<IResultat> lu = Supports<IResultat>(f.LireInterface(TFSTout::Format(), TResultat::ClasseStatique()));
  ASSERT_TRUE(lu);
  EXPECT_TRUE(lu->EstAnnulation());
  EXPECT_EQ(lu->GetTexte(), "x");
  // Freed with this last reference (the sanitizer reports a leak otherwise).
}

TEST(Resultat, EnfantDUneAutreClasseRefuse) {
  TRef<ICustomParametre> parametre = CreerParametreInteger(1, "P");
  TMemoryStream flux;
  {
    TBinaryFormatter f(nullptr, false, &flux);
    f.EcrireString("TRESULTAT");
    f.EcrireInteger(1);
    f.EcrireInterface(parametre.get(), TFSTout::Format());
  }
  flux.SetPosition(0);
  TBinaryFormatter f(nullptr, false, &flux);
  EXPECT_THROW(f.LireInterface(TFSTout::Format(), TResultat::ClasseStatique()), Exception);
}

TEST(ExceptionSerialisable, RecreeeAvecSaClasseEtSonMessage) {
  TMemoryStream flux;
  {
    EExceptionLectureFichier e(CreerErreur("Fichier illisible"));
    TBinaryFormatter f(nullptr, false, &flux);
    f.EcrireObjet(&e, TFSTout::Format());
  }
  EXPECT_EQ(flux.Bytes(), Chaine("EEXCEPTIONLECTUREFICHIER") + Chaine("Fichier illisible") + Chaine("TERREUR") +
                              Hexa("00000000") + Chaine("Fichier illisible"));
  flux.SetPosition(0);
  TBinaryFormatter f(nullptr, false, &flux);
  std::unique_ptr<EExceptionSerialisable> lue(LireObjet<EExceptionSerialisable>(&f, TFSTout::Format()));
  ASSERT_TRUE(lue);
  try {
    lue->Lever();
  } catch (const EExceptionLectureFichier& e) {
    EXPECT_EQ(e.NomClasse(), "EExceptionLectureFichier");
    EXPECT_EQ(e.Message(), "Fichier illisible");
    ASSERT_TRUE(e.Resultat());
    EXPECT_TRUE(e.Resultat()->EstErreur());
  }
}

TEST(ExceptionSerialisable, EResultatSansResultatGardeSonMessage) {
  TMemoryStream flux;
  {
    TBinaryFormatter f(nullptr, false, &flux);
    f.EcrireString("ERESULTAT");
    f.EcrireString("écrit");
    f.EcrireString("NIL");
  }
  flux.SetPosition(0);
  TBinaryFormatter f(nullptr, false, &flux);
  std::unique_ptr<EExceptionSerialisable> lue(LireObjet<EExceptionSerialisable>(&f, TFSTout::Format()));
  auto* resultat = dynamic_cast<EResultat*>(lue.get());
  ASSERT_NE(resultat, nullptr);
  EXPECT_EQ(resultat->Message(), "écrit");
  EXPECT_FALSE(resultat->GetResultat());
}

TEST(ExceptionSerialisable, ClasseNonExceptionRefusee) {
  TMemoryStream flux;
  {
    TBinaryFormatter f(nullptr, false, &flux);
    f.EcrireString("TRESULTAT");
    f.EcrireInteger(0);
  }
  flux.SetPosition(0);
  TBinaryFormatter f(nullptr, false, &flux);
  EXPECT_THROW(LireObjet<EExceptionSerialisable>(&f, TFSTout::Format()), Exception);
}

TEST(Troncature, ChaqueLongueurLeveLErreurDeLecture) {
  for (const tests::TFixture& f : tests::Fixtures()) {
    ASSERT_NO_THROW(tests::LireFixture(f.Genre, f.AvecTaille, f.Donnees)) << f.Nom;
    for (size_t n = 0; n < f.Donnees.size(); ++n) {
      const Octets tronque(f.Donnees.begin(), f.Donnees.begin() + static_cast<std::ptrdiff_t>(n));
      try {
        tests::LireFixture(f.Genre, f.AvecTaille, tronque);
        ADD_FAILURE() << f.Nom << " tronqué à " << n << " octets";
      } catch (const EReadError& e) {
        EXPECT_EQ(e.Message(), "Erreur de lecture du flux");
      } catch (const std::exception& e) {
        ADD_FAILURE() << f.Nom << " tronqué à " << n << " : " << e.what();
      }
    }
  }
}

}  // namespace
}  // namespace korvo
