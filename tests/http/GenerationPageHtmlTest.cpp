#include "http/GenerationPageHtml.h"

#include <gtest/gtest.h>

#include "Librairies/LibrairiesKorvo/OptionsLibrairies.h"

namespace korvo {
namespace {

TEST(GenerationPageHtml, StartParameters) {
  struct Cas {
    std::string Valeur;
    std::string Item;
  };
  const Cas cas[] = {
      {"l'été \"x\"", "p:'l\\'été &#34;x&#34;'"},
      {"", "p:''"},
      // What would end the script string or the attribute early is escaped as well.
      {"a\\'b", "p:'a\\\\\\'b'"},
      {"&#39;);alert(1);//", "p:'&amp;#39;);alert(1);//'"},
      {"un\r\ndeux\xE2\x80\xA8trois\xE2\x80\xA9", "p:'un\\r\\ndeux\\u2028trois\\u2029'"},
  };
  for (const Cas& c : cas) {
    TypeParametresStartHtml p;
    p.Add("p", c.Valeur, "c");
    EXPECT_EQ(p.GetParametres(), "{" + c.Item + "}") << c.Valeur;
  }

  TypeParametresStartHtml p;
  EXPECT_EQ(p.GetParametres(), "{}");
  p.Add("a", true, "vrai");
  p.Add("b", int32_t{-12}, "nombre");
  p.Add("c", "texte", "chaîne");
  EXPECT_EQ(p.GetParametres(), "{a:true,b:-12,c:'texte'}");
  EXPECT_EQ(p.GetCommentaireParametres(),
            "<!-- Commentaires debug : detail des parametres : \r\na : vrai\r\nb : nombre\r\nc : chaîne\r\n--!>\r\n");
  p.Clear();
  EXPECT_EQ(p.GetParametres(), "{}");
  EXPECT_EQ(p.FCommentaireParametres.Count(), 0);
}

TEST(GenerationPageHtml, Doctypes) {
  EXPECT_EQ(TGenerationPageHtml::GetDoctype(TypeDoctypeHttp::HTML_5), "<!DOCTYPE html>\r\n");
  EXPECT_EQ(TGenerationPageHtml::GetDoctype(TypeDoctypeHttp::XHTML_10_Strict),
            "<!DOCTYPE html PUBLIC \"-//W3C//DTD XHTML 1.0 Strict//EN\" "
            "\"http://www.w3.org/TR/xhtml1/DTD/xhtml1-strict.dtd\">\r\n");
  EXPECT_EQ(TGenerationPageHtml::GetDoctype(TypeDoctypeHttp::HTML_401_Transitionnal),
            "<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 4.01 Transitional//EN\" "
            "\"http://www.w3.org/TR/html4/loose.dtd\">\r\n");
  EXPECT_EQ(TGenerationPageHtml::GetDoctype(static_cast<TypeDoctypeHttp>(4)), "");
  EXPECT_EQ(TGenerationPageHtml::GetDoctype(static_cast<TypeDoctypeHttp>(200)), "");
}

TEST(GenerationPageHtml, VersionedTags) {
  EXPECT_EQ(TGenerationPageHtml::GetPrefixeDeclarationTraductions(0, "12345"), "E_0_C_12345");
  EXPECT_EQ(TGenerationPageHtml::GetDeclarationFichierJs(3, "AB", "js/Main.js"),
            "<script type=\"text/javascript\" src=\"E_3_C_AB/js/Main.js\"></script>\r\n");
  EXPECT_EQ(TGenerationPageHtml::GetDeclarationFichierCss(0, "12345", "a.css", ""),
            "<link rel=\"stylesheet\" type=\"text/css\" href=\"E_0_C_12345/a.css\"/>\r\n");
  EXPECT_EQ(TGenerationPageHtml::GetDeclarationFichierCss(0, "12345", "a.css", "print"),
            "<link rel=\"stylesheet\" type=\"text/css\" href=\"E_0_C_12345/a.css\" media=\"print\"/>\r\n");
}

TEST(GenerationPageHtml, HeadAndScript) {
  const std::string entete = TGenerationPageHtml::GetEntete("T", "D", "K", false);
  EXPECT_TRUE(
      entete.starts_with(" <title>T</title>\r\n <meta http-equiv=\"X-UA-Compatible\" content=\"IE=edge\" />\r\n"));
  EXPECT_NE(entete.find(" <meta name=\"description\" content=\"D\" />\r\n <meta name=\"keywords\" content=\"K\" />\r\n"
                        " <meta name=\"robots\" content=\"index\" />\r\n <link rel=\"shortcut icon\""),
            std::string::npos);
  EXPECT_TRUE(entete.ends_with(" <link rel=\"apple-touch-icon\" href=\"./apple-touch-icon.png\" />\r\n"));
  EXPECT_EQ(entete.find("viewport"), std::string::npos);
  EXPECT_NE(TGenerationPageHtml::GetEntete("T", "D", "K", true).find("apple-mobile-web-app-capable"),
            std::string::npos);

  EXPECT_EQ(TGenerationPageHtml::GetScriptEspaces(false),
            " <script type=\"text/javascript\">\r\nfunction messageErreur (e) {\r\n"
            "$.get(\"erreur/\" + e).error(function (){}); alert (\"Erreur sur le chargement de la page. Veuillez vider "
            "le cache de votre navigateur.\")}\r\n </script>\r\n");
  EXPECT_NE(TGenerationPageHtml::GetScriptEspaces(true).find(
                "\">\r\nparent.document.getElementById(\"Cadres\").rows=\"0,*,0\"\r\nfunction"),
            std::string::npos);
}

TEST(GenerationPageHtml, ErrorPage) {
  const std::string page = TGenerationPageHtml::GetPageErreur("Titre", "Message", "", false);
  EXPECT_TRUE(page.starts_with(TGenerationPageHtml::GetDoctype(TypeDoctypeHttp::XHTML_10_Transitionnal) +
                               "<html xmlns=\"http://www.w3.org/1999/xhtml\" lang=\"fr\">\r\n <head>\r\n"));
  EXPECT_NE(page.find(" <body style=\"border: 0px; background-color: white\">\r\n<div style=\"height:100%\">"
                      "<div class=\"conteneur\"><div class=\"texte\" "
                      "style=\"padding-bottom:5px;font-weight:bold;font-size:14px;\">Titre</div>\r\n"
                      "<div class=\"texte\" style=\"font-size:12px;\">Message</div>\r\n</div>\r\n</div> </body>\r\n"
                      "</html>\r\n"),
            std::string::npos)
      << page;
  EXPECT_EQ(page.find("Cadres"), std::string::npos);
  const std::string ent = TGenerationPageHtml::GetPageErreur("T", "M", "Lycée", true);
  EXPECT_NE(ent.find("  </style>\r\n<script type=\"text/javascript\">parent.document.getElementById(\"Cadres\").rows="
                     "\"0,*,0\"</script>\r\n </head>"),
            std::string::npos);
  EXPECT_NE(
      ent.find("<div style=\"height:100%\"><div class=\"texte\" style=\"font-size:20px; padding:5px;\">"
               "<div style=\"position:absolute; top:5px; right:5px\">Lycée</div></div>\r\n<div class=\"conteneur\">"),
      std::string::npos);
}

TEST(GenerationPageHtml, SpaceBody) {
  TypeParametresStartHtml p;
  p.Add("x", int32_t{1}, "un");
  const bool debug = OptionsLibrairies().debug;
  OptionsLibrairies().debug = false;
  EXPECT_EQ(TGenerationPageHtml::GetBodyEspaces(p, false, false, false, "<p/>"),
            " <body id=\"id_body\" onload=\"try { Start ({x:1}) } catch (e) { messageErreur (e) } \">\r\n"
            " <noscript style=\"position: absolute; top: 100px\" class=\"Texte12 Gras Espace\">Java script non "
            "activé.\r\nVeuillez le réactiver.</noscript>\r\n"
            "  <div id=\"div\" class=\"NePasImprimer\" style=\"height:100%\"></div>\r\n<p/> </body>\r\n");
  OptionsLibrairies().debug = true;
  const std::string tout = TGenerationPageHtml::GetBodyEspaces(p, true, true, true, "");
  OptionsLibrairies().debug = debug;
  EXPECT_TRUE(tout.starts_with(p.GetCommentaireParametres() + " <body id=\"id_body\""));
  for (const char* attendu : {"<div id=\"zone_impression\"", "d'impression de votre espace</div>\r\n",
                              "<div id=\"bloquer\"", "<div id=\"xiti\""})
    EXPECT_NE(tout.find(attendu), std::string::npos) << attendu;
}

}  // namespace
}  // namespace korvo
