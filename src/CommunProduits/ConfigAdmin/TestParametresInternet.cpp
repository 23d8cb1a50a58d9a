#include "CommunProduits/ConfigAdmin/TestParametresInternet.h"

#include "Librairies/LibrairiesKorvo/ConversionChaine.h"
#include "Librairies/LibrairiesKorvo/Exceptions.h"
#include "Librairies/LibrairiesKorvo/Format.h"
#include "Librairies/LibrairiesKorvo/Http/ClientWinHttp.h"
#include "Librairies/LibrairiesKorvo/Traces/TraceSimple.h"
#include "platform/FichiersTemporaires.h"
#include "platform/RegistrePlateforme.h"

namespace korvo {

namespace {

std::string Reglage(const char* ANom, const std::string& ADefaut) {
  std::string v;
  if (plateforme::LireValeurRegistre(plateforme::TRacineRegistre::Machine, CleTestInternet, ANom, v) !=
          plateforme::TResultatRegistre::Ok ||
      v.empty())
    return ADefaut;
  return v;
}

uint16_t ReglagePort(const char* ANom) {
  int32_t port = 0;
  if (!EssayerChaineEnEntier(Reglage(ANom, "0"), port) || port < 0 || port > 65535) return 0;
  return static_cast<uint16_t>(port);
}

// The two attempts of a scheme: the second only when the first did not succeed.
std::string TesterSchema(const TypeCiblesTestInternet& ACibles, const std::string& ASchema, std::string& ATrace,
                         const TRef<IAttenteRetourAsynchrone>& AAttente) {
  const uint16_t port = ASchema == "https" ? ACibles.PortHttps : ACibles.PortHttp;
  std::string resultat;
  if (!TesterServeur(ACibles.Serveur1, port, ACibles.Chemin1, ATrace, resultat, ASchema, AAttente))
    TesterServeur(ACibles.Serveur2, port, ACibles.Chemin2, ATrace, resultat, ASchema, AAttente);
  return resultat;
}

}  // namespace

TypeCiblesTestInternet LireCiblesTestInternet() {
  TypeCiblesTestInternet c;
  c.Serveur1 = Reglage("Serveur1", c.Serveur1);
  c.Chemin1 = Reglage("Chemin1", c.Chemin1);
  c.Serveur2 = Reglage("Serveur2", c.Serveur2);
  c.Chemin2 = Reglage("Chemin2", c.Chemin2);
  c.PortHttp = ReglagePort("PortHttp");
  c.PortHttps = ReglagePort("PortHttps");
  return c;
}

bool TesterServeur(const std::string& AServeur, uint16_t APort, const std::string& AChemin, std::string& ATrace,
                   std::string& AResultat, const std::string& ASchema, TRef<IAttenteRetourAsynchrone> AAttente) {
  ATrace += Format(TestParametresInternet_RS_TestSurLeServeur, {AServeur + AChemin}) + "\r\n";
  const bool https = ASchema == "https";
  bool reussi = false;
  try {
    TClientHttp client(std::move(AAttente), AServeur, APort != 0 ? APort : static_cast<uint16_t>(https ? 443 : 80));
    TRequeteHttp requete(client, "GET", AChemin, https);
    requete.Executer({}, "");
    const std::string code = requete.StatutReponse();
    ATrace += Format(TestParametresInternet_RS_CodeHttpRetour, {code}) + "\r\n";
    int32_t valeur = 0;
    reussi = EssayerChaineEnEntier(code, valeur) && valeur >= 200 && valeur <= 299;
  } catch (const Exception& e) {
    ATrace += e.Message() + "\r\n";
  }
  AResultat = Format(reussi ? TestParametresInternet_RS_ConnexionEtablie : TestParametresInternet_RS_ConnexionEchouee,
                     {ASchema});
  return reussi;
}

TypeResultatTestInternet TesterConnexionInternet(const TypeCiblesTestInternet& ACibles, bool ATracer,
                                                 TRef<IAttenteRetourAsynchrone> AAttente) {
  std::string traceHttp, traceHttps;
  const std::string http = TesterSchema(ACibles, "http", traceHttp, AAttente);
  const std::string https = TesterSchema(ACibles, "https", traceHttps, AAttente);
  TypeResultatTestInternet r;
  r.Message = http + "\r\n" + https;
  if (ATracer) {
    r.FichierTrace = plateforme::DossierTemporairePrive() / NomFichierTraceTestInternet;
    TTraceSimple trace("TestParametresInternet", r.FichierTrace.string(), false, 1, false);
    trace.Effacer();
    trace.Activer(1);
    const std::string etoiles(32, '*');
    for (const std::string& ligne : {etoiles, std::string("Analyse requête http"), etoiles, traceHttp + "\r\n", etoiles,
                                     std::string("Analyse requête https"), etoiles, traceHttps + "\r\n"})
      trace.Tracer(ligne);
  }
  return r;
}

}  // namespace korvo
