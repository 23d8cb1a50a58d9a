#include "Fixtures.h"

#include "serialisation/BinaryFormatter.h"
#include "serialisation/Erreur.h"
#include "serialisation/ExceptionsNet.h"
#include "serialisation/Parametres.h"

namespace korvo::tests {

namespace {

std::unique_ptr<TBinaryFormatter> Formateur(bool avecTaille, TStream* flux) {
  if (avecTaille) return std::make_unique<TBinaryFormatterWithSize>(nullptr, false, flux);
  return std::make_unique<TBinaryFormatter>(nullptr, false, flux);
}

Octets Ecrire(bool avecTaille, IInterface* objet) {
  TMemoryStream flux;
  {
    auto f = Formateur(avecTaille, &flux);
    f->EcrireInterface(objet, TFSTout::Format());
  }
  return flux.Bytes();
}

TRef<IResultat> Arbre() {
  TRef<IResultat> racine(CreerRef<TResultat>());
  TRef<IResultat> e1(CreerRef<TErreur>("Première erreur"));
  e1->AjouterResultat(TRef<IResultat>(CreerRef<TErreur>("Détail")).get());
  racine->AjouterResultat(e1.get());
  racine->AjouterResultat(TRef<IResultat>(CreerRef<TErreurAnnulation>("Annulé par l'utilisateur")).get());
  racine->AjouterResultat(TRef<IResultat>(CreerRef<TResultatAvecTitre>()).get());
  return racine;
}

}  // namespace

std::vector<TFixture> Fixtures() {
  std::vector<TFixture> fixtures;
  for (bool avecTaille : {false, true}) {
    const std::string suffixe = avecTaille ? "_taille" : "";
    TRef<IResultat> arbre = Arbre();
    fixtures.push_back({"resultat" + suffixe, TGenreFixture::Resultat, avecTaille, Ecrire(avecTaille, arbre.get())});
    EExceptionLectureFichier exception(arbre);
    fixtures.push_back({"exception" + suffixe, TGenreFixture::Exception, avecTaille,
                        Ecrire(avecTaille, static_cast<IInterface*>(static_cast<IFSTout*>(&exception)))});
    EExceptionSerialisable simple("Message seul");
    fixtures.push_back({"exception_simple" + suffixe, TGenreFixture::Exception, avecTaille,
                        Ecrire(avecTaille, static_cast<IInterface*>(static_cast<IFSTout*>(&simple)))});
    const std::vector<std::pair<std::string, TRef<ICustomParametre>>> parametres = {
        {"booleen", CreerParametreBooleen(true, "B")},
        {"cardinal", CreerParametreCardinal(5, "A")},
        {"datetime", CreerParametreDateTime(TDateTime(45000.25), "Date")},
        {"int64", CreerParametreInt64(-1234567890123, "Grand")},
        {"integer", CreerParametreInteger(-7, "Entier")},
        {"integerarray", CreerParametreIntegerArray({1, -2, 3}, "Liste")},
        {"string", CreerParametreString("Élève", "Texte")},
    };
    for (const auto& [nom, parametre] : parametres)
      fixtures.push_back(
          {"parametre_" + nom + suffixe, TGenreFixture::Parametre, avecTaille, Ecrire(avecTaille, parametre.get())});
  }
  return fixtures;
}

namespace {
std::string Decrire(const TRef<IResultat>& resultat) {
  if (!resultat) return "nil";
  std::string texte = resultat->GetTexte() + "(";
  for (const TRef<IResultat>& enfant : resultat->GetResultats()) texte += Decrire(enfant) + ",";
  return texte + ")";
}
}  // namespace

std::string LireFixture(TGenreFixture genre, bool avecTaille, const Octets& octets) {
  TBytesStream flux(octets);
  auto f = Formateur(avecTaille, &flux);
  switch (genre) {
    case TGenreFixture::Resultat:
      return Decrire(Supports<IResultat>(f->LireInterface(TFSTout::Format(), TResultat::ClasseStatique())));
    case TGenreFixture::Exception: {
      std::unique_ptr<EExceptionSerialisable> e(LireObjet<EExceptionSerialisable>(f.get(), TFSTout::Format()));
      if (!e) return "nil";
      std::string texte = std::string(e->NomClasse()) + ":" + e->Message();
      if (TRef<IExceptionAvecResultat> avec = Supports<IExceptionAvecResultat>(static_cast<IFSTout*>(e.get())))
        texte += ":" + Decrire(avec->GetResultat());
      return texte;
    }
    case TGenreFixture::Parametre: {
      TRef<ICustomParametre> p =
          Supports<ICustomParametre>(f->LireInterface(TFSTout::Format(), TCustomParametre::ClasseStatique()));
      return p ? p->GetNom() : "nil";
    }
  }
  return {};
}

}  // namespace korvo::tests
