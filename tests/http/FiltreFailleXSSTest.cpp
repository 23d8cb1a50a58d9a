#include "http/FiltreFailleXSS.h"

#include <gtest/gtest.h>

namespace korvo {
namespace {

TEST(FiltreFailleXSS, WhiteLists) {
  using TFiltre = std::string (*)(std::string_view, std::string_view);
  struct TCas {
    TFiltre Filtre;
    const char* Texte;
    const char* Remplacement;
    const char* Attendu;
  };
  const TCas cas[] = {
      {&TFiltreFailleXSS::AutoriserNumerique, "a1-2 3", "", "123"},
      {&TFiltreFailleXSS::AutoriserAlphabetique, "GET", "?", "GET"},
      {&TFiltreFailleXSS::AutoriserAlphabetique, "G3T<", "?", "G?T?"},
      {&TFiltreFailleXSS::AutoriserAlphaNumerique, "été 2", "_", "_t__2"},  // one replacement per character
      {&TFiltreFailleXSS::FiltrerURL, "http://h/a?b=1&c='x'#~%20<s>", "", "http://h/a?b=1&c='x'#~%20s"},
      {&TFiltreFailleXSS::FiltrerURL, "a\\b+c,d$e", "", "a\\b+c,d$e"},
      {&TFiltreFailleXSS::FiltrerURIPourLog, "/zk/a b.js", "?", "\\\\zk\\\\a?b.js"},
      {&TFiltreFailleXSS::FiltrerAdresseIP, "10.0.0.1;a-b_c/d e", "?",
       "10.0.0.1;a-b_c??d?e"},  // backslashes are outside this list
      {&TFiltreFailleXSS::FiltrerSuiviConnexionPourLog, "\"a\",b_c\td<e>", "", "\"a\",b_c\tde"},
      {&TFiltreFailleXSS::FiltrerXForwardedForPourLog, "10.0.0.1, [::1]", "?", "10.0.0.1? [??1]"},
      {&TFiltreFailleXSS::FiltrePourParametreSecuriteClientServeur, "a.b;c:d e=f", "", "a.b;c:def"},
      {&TFiltreFailleXSS::AutoriserNumerique, "", "?", ""},
      {&TFiltreFailleXSS::AutoriserNumerique,
       "1\xff"
       "2\xc3",
       "?", "1?2?"},                                                       // stray bytes are replaced too
      {&TFiltreFailleXSS::AutoriserNumerique, "1a2", "$0\\1", "1$0\\12"},  // the replacement is literal
  };
  for (const TCas& c : cas) EXPECT_EQ(c.Filtre(c.Texte, c.Remplacement), c.Attendu) << c.Texte;
}

TEST(FiltreFailleXSS, HTMLEncode) {
  EXPECT_EQ(TFiltreFailleXSS::HTMLEncode(""), "");
  EXPECT_EQ(TFiltreFailleXSS::HTMLEncode("a<b"), "a&lt;b");
  EXPECT_EQ(TFiltreFailleXSS::HTMLEncode("\"x\" & <y> 'z' é"), "&quot;x&quot; &amp; &lt;y&gt; 'z' é");
}

}  // namespace
}  // namespace korvo
