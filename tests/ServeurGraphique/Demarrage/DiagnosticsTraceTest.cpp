// The debugging helpers' text and XML forms of an interface and of a network order.
#include "ServeurGraphique/Demarrage/DiagnosticsTrace.h"

#include <gtest/gtest.h>

#include <string>

#include "Librairies/ReseauKorvo/OrdresEssai.h"
#include "ServeurGraphique/Demarrage/Demarrage.h"
#include "serialisation/Resultat.h"

namespace korvo {
namespace {

TEST(DiagnosticsTrace, TexteEtXmlDUnOrdreEtDUneInterface) {
  InitialiserDemarrage();
  InitialiserOrdresEssai();
  TProprio<TPremierOrdre> ordre(Creer<TPremierOrdre>(static_cast<IInterlocuteur*>(nullptr)));
  ordre->Valeur = 21;
  const std::string texte = TexteOrdrePourTrace(ordre.get());
  EXPECT_NE(texte.find("TPREMIERORDRE"), std::string::npos) << texte;
  EXPECT_NE(texte.find("\r\n  "), std::string::npos) << "indented by two spaces: " << texte;
  const std::string xml = XmlOrdrePourTrace(ordre.get());
  EXPECT_EQ(xml.rfind("\xEF\xBB\xBF<?xml", 0), 0u) << xml;
  EXPECT_NE(xml.find("TPREMIERORDRE"), std::string::npos) << xml;

  const TRef<IResultat> resultat = CreerRef<TResultat>();
  EXPECT_NE(TexteInterfacePourTrace(resultat.get()).find("TRESULTAT"), std::string::npos);
  EXPECT_NE(XmlInterfacePourTrace(resultat.get()).find("TRESULTAT"), std::string::npos);
}

}  // namespace
}  // namespace korvo
