#include "http/CompresseurHttp.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <zlib.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <memory>
#include <random>
#include <span>

#include "DossierTemporaire.h"
#include "Librairies/LibrairiesKorvo/Exceptions.h"
#include "ProcessusEnfant.h"
#include "http/FormatCompressionHttp.h"
#include "http/GestionnaireCompresseursHttp.h"
#include "http/I_ConnexionHttp.h"
#include "http/UtilitaireConnexionHttp.h"

namespace korvo {
namespace {

using TOctets = std::vector<uint8_t>;

// The view of a request that only answers its Accept-Encoding and User-Agent headers.
class TConnexionCodages : public TObjetInterfacable, public virtual IConnexionHttp {
  KORVO_CLASSE(TConnexionCodages, TObjetInterfacable)
  KORVO_INTERFACES(TObjetInterfacable, IConnexionHttp)
 public:
  TConnexionCodages(std::string acceptEncoding, std::string userAgent)
      : TObjetInterfacable(true), FAcceptEncoding(std::move(acceptEncoding)), FUserAgent(std::move(userAgent)) {}
  std::string GetUserAgent() override { return FUserAgent; }
  std::unique_ptr<TListeFormatsCompressionHttp> GetFormatsCompressionAcceptes() override {
    return TUtilitaireConnexionHttp::GetFormatsCompressionAcceptes(FAcceptEncoding);
  }

  // Nothing else is asked by the compressor manager.
  std::string GetAdresseIPClient() override { return {}; }
  bool GetAdresseClientIPv6() override { return {}; }
  std::string GetAdresseIPLocale() override { return {}; }
  std::string GetPortLocal() override { return {}; }
  TypeVerbeHttp GetVerbe() override { return {}; }
  std::string GetNomVerbe() override { return {}; }
  std::string GetCheminUrl() override { return {}; }
  std::string GetUrlRelative() override { return {}; }
  std::string GetUrl() override { return {}; }
  void SetUrl(const std::string& /*url*/) override {}
  std::string GetParametresUrl() override { return {}; }
  std::string GetChaineReservee() override { return {}; }
  std::string GetEntete(int32_t /*numero*/) override { return {}; }
  std::string GetEnteteParNom(const std::string& /*nom*/) override { return {}; }
  std::string GetXForwardedFor() override { return {}; }
  std::string GetAccept() override { return {}; }
  std::vector<uint8_t> GetDonneesPostees() override { return {}; }
  std::string GetParametre(const std::string& /*nom*/) override { return {}; }
  std::unique_ptr<TFluxSerialisable> GetFichierPoste(const std::string& /*nom*/, std::string& /*nomFichier*/) override {
    return {};
  }
  std::string GetDonneesPosteesTexte() override { return {}; }
  TSuiviConnexionHttp* GetSuivi() override { return {}; }
  std::string GetChaineProxy() override { return {}; }
  uint32_t GetNumero() override { return {}; }
  std::string GetVersionHttp() override { return {}; }
  bool GetHttps() override { return {}; }
  bool GetReponseDifferee() override { return {}; }
  void SetReponseDifferee(bool /*differee*/) override {}
  int32_t GetStatut() override { return {}; }
  void SetStatut(int32_t /*statut*/) override {}
  std::string GetTypeContenu() override { return {}; }
  void SetTypeContenu(const std::string& /*typeContenu*/) override {}
  std::string GetCharset() override { return {}; }
  void SetCharset(const std::string& /*charset*/) override {}
  void SetDateModification(TDateTime /*date*/) override {}
  std::string GetVary() override { return {}; }
  void SetVary(const std::string& /*valeur*/) override {}
  std::string GetETag() override { return {}; }
  void SetETag(const std::string& /*valeur*/) override {}
  std::string GetLocation() override { return {}; }
  void SetLocation(const std::string& /*valeur*/) override {}
  TStream* GetFluxContenu() override { return {}; }
  void SetFluxContenu(std::unique_ptr<TStream> /*flux*/) override {}
  std::string GetTexteReponse() override { return {}; }
  void SetTexteReponse(std::string /*texte*/) override {}
  std::string GetConnection() override { return {}; }
  void SetConnection(const std::string& /*valeur*/) override {}
  std::string GetProxyConnection() override { return {}; }
  void SetProxyConnection(const std::string& /*valeur*/) override {}
  std::string GetContentDisposition() override { return {}; }
  void SetContentDisposition(const std::string& /*valeur*/) override {}
  void RepondreNonModifie() override {}
  void RepondreNonAutorise(const std::string& /*wwwAuthenticate*/) override {}
  void RepondreInterdit() override {}
  void RepondreNonTrouve() override {}
  void RepondreNonAcceptable() override {}
  void RedirigerDefinitivement(const std::string& /*url*/) override {}
  void RedirigerTemporairement(const std::string& /*url*/) override {}
  void SetStatutEtRaison(int32_t /*statut*/, const std::string& /*raison*/) override {}
  void InterdireCache() override {}
  void InterdireCacheEtStockage() override {}
  void AutoriserCache() override {}
  void AutoriserCacheJusquA(TDateTime /*date*/) override {}
  TObjet* GetObjetAttache(TClasse /*classe*/) override { return {}; }
  void AttacherObjet(TClasse /*classe*/, TObjet* /*objet*/, bool /*possede*/) override {}
  void DetacherObjet(TClasse /*classe*/, TObjet* /*objet*/) override {}

 private:
  std::string FAcceptEncoding;
  std::string FUserAgent;
};

TOctets Octets(std::string_view texte) { return {texte.begin(), texte.end()}; }

// Text-like bytes (words from a small vocabulary) mixed with random runs.
TOctets Donnees(size_t taille, std::mt19937& alea) {
  static const char* mots[] = {"function ", "var ", "return ", "this.", "{", "}", ";\n", "élève ", "0x1F"};
  TOctets d;
  d.reserve(taille + 16);
  while (d.size() < taille) {
    if (alea() % 8 == 0) {
      for (int i = 0, n = static_cast<int>(alea() % 64); i < n; ++i) d.push_back(static_cast<uint8_t>(alea()));
    } else {
      std::string_view m = mots[alea() % std::size(mots)];
      d.insert(d.end(), m.begin(), m.end());
    }
  }
  d.resize(taille);
  return d;
}

TOctets Compresse(TOctets d) {
  TZCompresseurHttp c;
  c.Compresser(d);
  return d;
}

TEST(ZCompresseurHttp, RoundTripsAnySize) {
  std::mt19937 alea(107);
  std::vector<size_t> tailles = {0, 1, 255, 256, 257, 4096, 1u << 20};
  for (int i = 0; i < 12; ++i) tailles.push_back(alea() % ((1u << 20) + 1));
  TZCompresseurHttp c;
  for (size_t taille : tailles) {
    const TOctets origine = Donnees(taille, alea);
    TOctets d = origine;
    c.Compresser(d);
    if (taille >= 4096) EXPECT_LT(d.size(), origine.size()) << taille;
    // Into a string: the same bytes, whatever the string held before.
    std::string chaine(7, 'x');
    c.CompresserVers(std::string_view(reinterpret_cast<const char*>(origine.data()), origine.size()), chaine);
    EXPECT_EQ(Octets(chaine), d) << taille;
    c.Decompresser(d);
    EXPECT_EQ(d, origine) << taille;
  }
}

// A compressor that only knows byte vectors compresses into a string through them.
TEST(CompresseurHttp, IntoAStringThroughItsVectors) {
  class TInverse : public TCompresseurHttp {
   public:
    void CompresserChaine(std::string&) override {}
    void Compresser(std::vector<uint8_t>& aDonnees) override { std::reverse(aDonnees.begin(), aDonnees.end()); }
  };
  TRef<TInverse> inverse = CreerRef<TInverse>();
  std::string sortie = "ancien";
  inverse->CompresserVers("abc", sortie);
  EXPECT_EQ(sortie, "cba");
}

TEST(ZCompresseurHttp, IsRawDeflateLevelOne) {
  const TOctets origine = Octets("aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa bbb");
  const TOctets d = Compresse(origine);
  // zlib's own raw inflate reads it; a zlib-wrapped reader would refuse it (no header, no checksum).
  TOctets sortie(origine.size());
  z_stream z{};
  ASSERT_EQ(inflateInit2(&z, -15), Z_OK);
  z.next_in = const_cast<Bytef*>(d.data());
  z.avail_in = static_cast<uInt>(d.size());
  z.next_out = sortie.data();
  z.avail_out = static_cast<uInt>(sortie.size());
  EXPECT_EQ(inflate(&z, Z_FINISH), Z_STREAM_END);
  inflateEnd(&z);
  EXPECT_EQ(sortie, origine);
  uLongf taille = static_cast<uLongf>(sortie.size());
  EXPECT_NE(uncompress(sortie.data(), &taille, d.data(), d.size()), Z_OK);
  // Compressing the string compresses its bytes.
  std::string texte(origine.begin(), origine.end());
  TZCompresseurHttp().CompresserChaine(texte);
  EXPECT_EQ(Octets(texte), d);
}

TEST(ZCompresseurHttp, PythonInflatesIt) {
  tests::DossierTemporaire dossier;
  std::mt19937 alea(7);
  const TOctets origine = Donnees(300000, alea);
  const TOctets d = Compresse(origine);
  {
    std::ofstream f(dossier / "deflate.bin", std::ios::binary);
    f.write(reinterpret_cast<const char*>(d.data()), static_cast<std::streamsize>(d.size()));
  }
  const char* script =
      "import sys, zlib\n"
      "open(sys.argv[2], 'wb').write(zlib.decompress(open(sys.argv[1], 'rb').read(), -15))\n";
  pid_t pid = tests::LancerProgramme(
      "/usr/bin/python3", {"-c", script, (dossier / "deflate.bin").string(), (dossier / "sortie.bin").string()},
      dossier / "erreurs.txt");
  ASSERT_NE(pid, 0);
  tests::TFinEnfant fin = tests::AttendreEnfant(pid);
  ASSERT_TRUE(fin.Fini) << fin.Message;
  ASSERT_TRUE(WIFEXITED(fin.Statut) && WEXITSTATUS(fin.Statut) == 0) << std::ifstream(dossier / "erreurs.txt").rdbuf();
  std::ifstream f(dossier / "sortie.bin", std::ios::binary);
  const TOctets lu((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
  EXPECT_EQ(lu, origine);
}

// 100 MiB of zeros, deflated in pieces so that the test never holds them.
TOctets Bombe() {
  z_stream z{};
  EXPECT_EQ(deflateInit2(&z, 9, Z_DEFLATED, -15, 9, Z_DEFAULT_STRATEGY), Z_OK);
  const TOctets zeros(1 << 20);
  TOctets sortie;
  uint8_t tampon[1 << 16];
  for (int i = 0; i < 100; ++i) {
    z.next_in = const_cast<Bytef*>(zeros.data());
    z.avail_in = static_cast<uInt>(zeros.size());
    int rc = Z_OK;
    do {
      z.next_out = tampon;
      z.avail_out = sizeof tampon;
      rc = deflate(&z, i == 99 ? Z_FINISH : Z_NO_FLUSH);
      sortie.insert(sortie.end(), tampon, tampon + (sizeof tampon - z.avail_out));
    } while (z.avail_out == 0 || (i == 99 && rc != Z_STREAM_END));
  }
  deflateEnd(&z);
  return sortie;
}

TEST(ZCompresseurHttp, DecompressionIsBounded) {
  TZCompresseurHttp c;
  TOctets bombe = Bombe();
  ASSERT_LT(bombe.size(), 200000u);
  const TOctets copie = bombe;
  try {
    c.Decompresser(bombe);
    FAIL() << "a 100 MiB output passed the 64 MiB bound";
  } catch (const Exception& e) {
    EXPECT_EQ(e.Message(), "Erreur de Decompression.");
  }
  EXPECT_EQ(bombe, copie);  // left as it was
  // The bound given by the caller: an output of exactly the bound passes, one byte more does not.
  const TOctets mille(1000, 'x');
  TOctets d = Compresse(mille);
  c.Decompresser(d, 1000);
  EXPECT_EQ(d, mille);
  d = Compresse(mille);
  EXPECT_THROW(c.Decompresser(d, 999), Exception);
}

TEST(ZCompresseurHttp, DamagedStreamsRaise) {
  TZCompresseurHttp c;
  TOctets tronque = Compresse(TOctets(5000, 'a'));
  tronque.resize(tronque.size() / 2);
  const TOctets cas[] = {{}, tronque, Octets("\xff\xff\xff\xff not deflate")};
  for (const TOctets& d : cas) {
    TOctets copie = d;
    EXPECT_THROW(c.Decompresser(copie), Exception) << d.size();
  }
}

TEST(ZCompresseurHttp, AcceptsDeflateExceptForOldBrowsers) {
  struct TCas {
    const char* Format;
    const char* UserAgent;
    bool Accepte;
  };
  const TCas cas[] = {
      {"deflate", "Mozilla/5.0 (X11; Linux x86_64) Chrome/120.0", true},
      {"DEFLATE", "", true},
      {"*", "curl/8.0", true},
      {"gzip", "curl/8.0", false},
      {"deflate;q=1", "", false},
      {"deflate", "Mozilla/4.0 (compatible; MSIE 6.0; Windows NT 5.1)", false},
      {"deflate", "Mozilla/4.0 (compatible; MSIE 7.0; Windows NT 5.1)", true},
      {"*", "Mozilla/5.0 (Macintosh) AppleWebKit/531 Version/4.0.3 Safari/531.9", false},
      {"deflate", "Mozilla/5.0 (Macintosh) AppleWebKit/605 Version/17.1 Safari/605.1", true},
  };
  TRef<ICompresseurHttp> c = CreerRef<TZCompresseurHttp>();
  for (const TCas& k : cas) EXPECT_EQ(c->Accepte(k.Format, k.UserAgent), k.Accepte) << k.Format << " " << k.UserAgent;
  EXPECT_EQ(Supports<INomFormatCompresseurHttp>(c)->GetNomFormat(), "deflate");
  auto formats = TUtilitaireConnexionHttp::GetFormatsCompressionAcceptes("*, gzip");
  EXPECT_TRUE(c->AucunFormatExplicite(*formats, ""));
  formats = TUtilitaireConnexionHttp::GetFormatsCompressionAcceptes("*, deflate;q=0");
  EXPECT_FALSE(c->AucunFormatExplicite(*formats, ""));
}

TEST(GestionnaireCompresseursHttp, ChoosesTheBody) {
  struct TCas {
    const char* AcceptEncoding;
    const char* UserAgent;
    bool Actif;
    size_t Taille;
    bool Resultat;
    const char* Format;  // "" plain, "deflate" compressed; ignored when there is no body
  };
  const char* chrome = "Mozilla/5.0 (X11; Linux x86_64) AppleWebKit/537.36 Chrome/120.0 Safari/537.36";
  const char* msie6 = "Mozilla/4.0 (compatible; MSIE 6.0; Windows NT 5.1)";
  const TCas cas[] = {
      {"gzip, deflate", chrome, true, 5000, true, "deflate"},
      {"gzip, deflate", msie6, true, 5000, true, ""},  // identity added by the parser
      {"gzip;q=1, identity;q=0", chrome, true, 5000, false, ""},
      {"*", chrome, true, 5000, true, "deflate"},
      {"gzip, deflate", chrome, true, 0, true, ""},  // an empty body is sent empty
      {"gzip, deflate, br, zstd", chrome, true, 5000, true, "deflate"},
      {"", chrome, true, 5000, true, ""},
      {"Deflate;q=0.5, identity", chrome, true, 5000, true, ""},  // weight order
      {"deflate;q=0, *", chrome, true, 5000, true, ""},           // the wildcard does not override a refusal
      {"deflate;q=0, *, identity;q=0", chrome, true, 5000, false, ""},
      {"gzip, deflate", chrome, false, 5000, true, ""},  // inactive: identity still admitted
      {"*", chrome, false, 5000, true, ""},
      {"deflate, identity;q=0", chrome, false, 5000, false, ""},
  };
  TGestionnaireCompresseursHttp gestionnaire;
  gestionnaire.AjouterCompresseur(CreerRef<TZCompresseurHttp>());
  std::mt19937 alea(3);
  for (const TCas& k : cas) {
    gestionnaire.SetActif(k.Actif);
    const TOctets corps = Donnees(k.Taille, alea);
    TMemoryStream entree(corps.data(), static_cast<int64_t>(corps.size()));
    entree.SetPosition(entree.GetSize());  // read from the start whatever the position
    TRef<IConnexionHttp> connexion = CreerRef<TConnexionCodages>(k.AcceptEncoding, k.UserAgent);
    std::unique_ptr<TMemoryStream> sortie;
    std::string format = "?";
    bool compresse = true;
    EXPECT_EQ(gestionnaire.CompresserStream(entree, sortie, *connexion, format, compresse), k.Resultat)
        << k.AcceptEncoding;
    ASSERT_NE(sortie, nullptr);
    EXPECT_EQ(format, k.Resultat ? k.Format : "") << k.AcceptEncoding;
    EXPECT_EQ(compresse, k.Resultat && *k.Format != 0) << k.AcceptEncoding;
    TOctets envoye = sortie->Bytes();
    if (!k.Resultat) {
      EXPECT_TRUE(envoye.empty());
      continue;
    }
    if (compresse) TZCompresseurHttp().Decompresser(envoye);
    EXPECT_EQ(envoye, corps) << k.AcceptEncoding;
  }
  // Without any compressor: the wildcard admits the plain body, an explicit coding alone nothing.
  gestionnaire.Vider();
  gestionnaire.SetActif(true);
  const TOctets corps(100, 'a');
  for (const auto& [acceptEncoding, resultat] : {std::pair{"*", true}, std::pair{"deflate, identity;q=0", false}}) {
    TMemoryStream entree(corps.data(), static_cast<int64_t>(corps.size()));
    TRef<IConnexionHttp> connexion = CreerRef<TConnexionCodages>(acceptEncoding, "");
    std::unique_ptr<TMemoryStream> sortie;
    std::string format;
    bool compresse = true;
    EXPECT_EQ(gestionnaire.CompresserStream(entree, sortie, *connexion, format, compresse), resultat) << acceptEncoding;
    EXPECT_FALSE(compresse);
    EXPECT_EQ(sortie->Bytes(), resultat ? corps : TOctets{});
  }
}

// Counts the compressions it runs.
class TCompteurCompressions : public TZCompresseurHttp {
 public:
  int Appels = 0;
  void Compresser(std::vector<uint8_t>& aDonnees) override {
    ++Appels;
    TZCompresseurHttp::Compresser(aDonnees);
  }
};

// A body sent again is not compressed again; another body of the same size is; emptying the manager forgets them.
TEST(GestionnaireCompresseursHttp, KeepsTheBodiesItCompressed) {
  TRef<TCompteurCompressions> compteur = CreerRef<TCompteurCompressions>();
  TGestionnaireCompresseursHttp gestionnaire;
  gestionnaire.AjouterCompresseur(compteur);
  gestionnaire.SetActif(true);
  TRef<IConnexionHttp> connexion = CreerRef<TConnexionCodages>("deflate", "");
  auto envoyer = [&](const TOctets& corps) {
    TMemoryStream entree(corps.data(), static_cast<int64_t>(corps.size()));
    std::unique_ptr<TMemoryStream> sortie;
    std::string format;
    bool compresse = false;
    EXPECT_TRUE(gestionnaire.CompresserStream(entree, sortie, *connexion, format, compresse));
    TOctets octets = sortie->Bytes();
    TZCompresseurHttp().Decompresser(octets);
    EXPECT_EQ(octets, corps);
  };
  std::mt19937 alea(5);
  const TOctets a = Donnees(20000, alea), b = Donnees(20000, alea);
  for (const auto& [corps, appels] : {std::pair{&a, 1}, std::pair{&a, 1}, std::pair{&b, 2}, std::pair{&a, 2}}) {
    envoyer(*corps);
    EXPECT_EQ(compteur->Appels, appels);
  }
  // Beyond the bound in count, the least recently used goes first.
  for (int i = 0; i < 64; ++i) envoyer(Donnees(100, alea));
  const int avant = compteur->Appels;
  envoyer(a);
  EXPECT_EQ(compteur->Appels, avant + 1);
  gestionnaire.Vider();
  gestionnaire.AjouterCompresseur(compteur);
  envoyer(a);
  EXPECT_EQ(compteur->Appels, avant + 2);
}

// Shared bytes are found again by identity, or by content when another entry holds the same; a body too large to
// keep is compressed each time; the least recently used goes first whatever its kind.
TEST(GestionnaireCompresseursHttp, FindsSharedBodiesAgain) {
  TRef<TCompteurCompressions> compteur = CreerRef<TCompteurCompressions>();
  TGestionnaireCompresseursHttp gestionnaire;
  gestionnaire.AjouterCompresseur(compteur);
  gestionnaire.SetActif(true);
  std::mt19937 alea(9);
  const auto a = std::make_shared<const TOctets>(Donnees(20000, alea));
  const auto copieA = std::make_shared<const TOctets>(*a);
  const auto b = std::make_shared<const TOctets>(Donnees(20000, alea));
  const auto grand = std::make_shared<const TOctets>(Donnees((1u << 20) + 1, alea));
  auto verifier = [&](const std::shared_ptr<const TOctets>& corps, int appels) {
    TOctets octets = gestionnaire.Compresser(*compteur, corps);
    TZCompresseurHttp().Decompresser(octets);
    EXPECT_EQ(octets, *corps);
    EXPECT_EQ(compteur->Appels, appels);
  };
  const std::pair<const std::shared_ptr<const TOctets>*, int> cas[] = {{&a, 1}, {&a, 1},     {&copieA, 1}, {&b, 2},
                                                                       {&a, 2}, {&grand, 3}, {&grand, 4},  {&b, 4}};
  for (const auto& [corps, appels] : cas) verifier(*corps, appels);
  // The bytes held elsewhere find the shared entry by content.
  const std::vector<uint8_t> parCopie = gestionnaire.Compresser(*compteur, std::span<const uint8_t>(*a));
  EXPECT_EQ(compteur->Appels, 4);
  EXPECT_EQ(parCopie, gestionnaire.Compresser(*compteur, a));
  for (int i = 0; i < 64; ++i) gestionnaire.Compresser(*compteur, std::make_shared<const TOctets>(Donnees(100, alea)));
  verifier(a, 4 + 64 + 1);
}

}  // namespace
}  // namespace korvo
