// Published-file entries, the base list and filter, the ordered list and the script and style filter.
#include <gtest/gtest.h>

#include "http/FiltreFichiersServeurHttp.h"
#include "http/FiltreFichiersServeurHttpPourCssEtScript.h"
#include "http/InfosPublicationFichierEspaces.h"
#include "http/ListeFichiersEspaces.h"
#include "http/OptionsCommunProduitsFichiersInternet.h"

namespace korvo::tests {
namespace {

using enum TypeGenreCommandeFichierInternet;

TypeGenresEspace Espaces(std::initializer_list<size_t> numeros) {
  TypeGenresEspace e;
  for (size_t n : numeros) e.set(n);
  return e;
}

TEST(InfosPublicationFichierEspacesTest, NomLocalExtensionEtUrl) {
  TInfosPublicationFichierServeurHttp f("Images/Logo.PNG", "123");
  EXPECT_EQ(f.NomLocal(), "Images\\Logo.PNG");
  EXPECT_EQ(f.Extension(), ".png");
  EXPECT_EQ(f.Url(), "images/logo.png");
  EXPECT_EQ(f.CRC(), "123");
  TInfosPublicationFichierServeurHttp g("a.b\\Sans", "", "Autre\\URL");
  EXPECT_EQ(g.Extension(), "");
  EXPECT_EQ(g.Url(), "autre/url");
}

TEST(InfosPublicationFichierEspacesTest, ScriptOuStyleDUnEspace) {
  TInfosPublicationFichierEspaces js("app.JS", false, Espaces({1, 3}), "", "", 1, "", "",
                                     CommandeFichierInternet_Numeroter);
  TInfosPublicationFichierEspaces html("page.html", false, Espaces({1, 3}), "", "", 2, "", "",
                                       CommandeFichierInternet_Numeroter);
  EXPECT_EQ(js.Extension(), ".js");
  EXPECT_TRUE(js.EstUnFichierJsCssPourEspace(3));
  EXPECT_FALSE(js.EstUnFichierJsCssPourEspace(2));
  for (int e = 0; e < 256; ++e) EXPECT_FALSE(html.EstUnFichierJsCssPourEspace(static_cast<uint8_t>(e)));
  EXPECT_TRUE(Supports<IEstUnFichierWwwroot>(html.Inconnu()));
  EXPECT_TRUE(Supports<IEstUnFichierJsCss>(html.Inconnu()));
}

TEST(InfosPublicationFichierEspacesTest, LesOptionsParDefaut) {
  ReinitialiserOptionsCommunProduitsFichiersInternet();
  const TypeOptionsCommunProduitsFichiersInternet& o = OptionsCommunProduitsFichiersInternet();
  EXPECT_TRUE(o.ActiverRegroupementJS && o.ActiverRegroupementCss && o.ActiverLectureRessource);
  EXPECT_FALSE(o.InclureFichiersDebug || o.ActiverStrictMode);
  EXPECT_FALSE(o.Offuscateur.ActiverOffuscateurJs || o.Offuscateur.ActiverOffuscateurCss ||
               o.Offuscateur.ActiverTrace || o.Offuscateur.SupprimerCommentaires ||
               o.Offuscateur.SupprimerCaracteresInutile || o.Offuscateur.SupprimerAssert ||
               o.Offuscateur.SupprimerZonesDebug);
  EXPECT_EQ(o.Offuscateur.MaxCaracteresLigne, 0);
  EXPECT_EQ(sizeof(TypeGenresEspace), 32u);
}

TEST(InfosPublicationFichierEspacesTest, LeFiltreDeBasePasseToutEtSaListeNePossedeRien) {
  TInfosPublicationFichierServeurHttp f("a.txt", "");
  {
    TFiltreFichiersServeurHttp filtre;
    const auto liste = filtre.CreerListe();
    EXPECT_EQ(liste->Count(), 0);
    EXPECT_TRUE(filtre.Passe(&f));
    liste->Ajouter(&f);
    EXPECT_EQ((*liste)[0], &f);
  }
  EXPECT_EQ(f.NomLocal(), "a.txt");  // still alive
}

TEST(InfosPublicationFichierEspacesTest, LaListeDesEspacesRangeParNumeroEnGardantLOrdreDArrivee) {
  const auto f = [](uint32_t numero, const char* nom) {
    return std::make_unique<TInfosPublicationFichierEspaces>(nom, false, Espaces({0}), "", "", numero, "", "",
                                                             CommandeFichierInternet_Ignorer);
  };
  auto a = f(5, "a.js"), b = f(2, "b.js"), c = f(5, "c.js"), d = f(1, "d.css"), e = f(9, "e.png");
  TListeFichiersEspaces liste;
  for (auto* x : {a.get(), b.get(), c.get(), d.get(), e.get()}) liste.Ajouter(x);
  std::vector<std::string> noms;
  for (auto* x : liste.Elements()) noms.push_back(x->NomLocal());
  EXPECT_EQ(noms, (std::vector<std::string>{"d.css", "b.js", "a.js", "c.js", "e.png"}));
}

TEST(InfosPublicationFichierEspacesTest, LeFiltreDesScriptsEtStyles) {
  TInfosPublicationFichierEspaces js("a.js", false, Espaces({1}), "", "", 1, "", "", CommandeFichierInternet_Ignorer);
  TInfosPublicationFichierEspaces png("i.png", false, Espaces({1}), "", "", 2, "", "", CommandeFichierInternet_Ignorer);
  TInfosPublicationFichierServeurHttp simple("b.js", "");
  TFiltreFichiersServeurHttpPourCssEtScript avecControle(1, true), autreEspace(2, true), sansControle(2, false);
  EXPECT_TRUE(avecControle.Passe(&js));
  EXPECT_FALSE(avecControle.Passe(&png));
  EXPECT_FALSE(autreEspace.Passe(&js));
  EXPECT_TRUE(sansControle.Passe(&js));
  EXPECT_TRUE(sansControle.Passe(&png));
  EXPECT_FALSE(sansControle.Passe(&simple));
  EXPECT_NE(dynamic_cast<TListeFichiersEspaces*>(avecControle.CreerListe().get()), nullptr);
}

}  // namespace
}  // namespace korvo::tests
