// TEchangeConnexionHttp: the exchange as request handlers see it through IConnexionHttp: decoded addresses and
// URL, routing URL, headers, query, form and multipart parameters, posted files, the reply with the standard status
// pages, cache control and the objects attached to the request.
#pragma once

#include <sys/socket.h>

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "Librairies/LibrairiesKorvo/Textes/UrlDecomposee.h"
#include "http/EchangeServeurHttp.h"
#include "http/I_ConnexionHttp.h"

namespace korvo {

struct TypeAdresseIP {
  std::string IP;
  std::string Port;
  bool IPV4 = false;
};

class TEchangeConnexionHttp : public TEchangeServeurHttp, public virtual IConnexionHttp {
  KORVO_CLASSE(TEchangeConnexionHttp, TEchangeServeurHttp)
  KORVO_INTERFACES(TEchangeServeurHttp, IConnexionHttp)
 public:
  explicit TEchangeConnexionHttp(std::string racineServeur = {});
  ~TEchangeConnexionHttp() override;

  // A socket address as text; empty when it cannot be read. An IPv4 peer seen through an IPv6 socket is IPv4.
  static TypeAdresseIP DecoderAdresse(const sockaddr* adresse, socklen_t longueur);
  void SetAdresses(const sockaddr* locale, socklen_t longueurLocale, const sockaddr* distante,
                   socklen_t longueurDistante);
  // Decomposes the request URL: scheme from https, server from Host (else the local address), the path
  // percent-decoded with its dot segments resolved, the query as received.
  void DecoderRequete(bool https);
  const TypeUrlDecomposee& GetUrlDecomposee() const { return FUrlDecomposee; }
  const std::string& GetRacineServeur() const { return FRacineServeur; }

  std::string GetAdresseIPClient() override { return FAdresseDistante.IP; }
  bool GetAdresseClientIPv6() override { return !FAdresseDistante.IPV4; }
  std::string GetAdresseIPLocale() override { return FAdresseLocale.IP; }
  std::string GetPortLocal() override { return FAdresseLocale.Port; }
  TypeVerbeHttp GetVerbe() override { return GetVerbeRequete(); }
  std::string GetNomVerbe() override;
  std::string GetCheminUrl() override { return FUrlDecomposee.ParamUrl; }
  std::string GetUrlRelative() override;
  std::string GetUrl() override { return FUrlForcee ? FUrl : GetUrlRelative(); }
  void SetUrl(const std::string& url) override;
  std::string GetParametresUrl() override { return FUrlDecomposee.ExtraInfo; }
  std::string GetChaineReservee() override { return {}; }
  std::string GetEntete(int32_t numero) override { return GetEnteteRequete(numero); }
  std::string GetEnteteParNom(const std::string& nom) override { return GetEnteteRequeteParNom(nom); }
  std::string GetXForwardedFor() override { return GetEnteteParNom("x-forwarded-for"); }
  std::string GetUserAgent() override { return GetEnteteRequete(EnteteRequeteUserAgent); }
  std::string GetAccept() override { return GetEnteteRequete(EnteteRequeteAccept); }
  std::vector<uint8_t> GetDonneesPostees() override { return GetCorpsRequete(); }
  std::unique_ptr<TListeFormatsCompressionHttp> GetFormatsCompressionAcceptes() override;
  std::string GetParametre(const std::string& nom) override;
  std::unique_ptr<TFluxSerialisable> GetFichierPoste(const std::string& nom, std::string& nomFichier) override;
  std::string GetDonneesPosteesTexte() override;
  TSuiviConnexionHttp* GetSuivi() override { return FSuivi.get(); }
  std::string GetChaineProxy() override;
  uint32_t GetNumero() override { return FNumero; }
  std::string GetVersionHttp() override;
  bool GetHttps() override { return FUrlDecomposee.Https; }
  bool GetReponseDifferee() override { return GetDiffere(); }
  void SetReponseDifferee(bool differee) override { SetDiffere(differee); }
  int32_t GetStatut() override { return GetStatutReponse(); }
  void SetStatut(int32_t statut) override { SetStatutEtRaison(statut, std::string()); }
  std::string GetTypeContenu() override { return FTypeContenu; }
  void SetTypeContenu(const std::string& typeContenu) override;
  std::string GetCharset() override { return FCharset; }
  void SetCharset(const std::string& charset) override;
  void SetDateModification(TDateTime date) override { TEchangeServeurHttp::SetDateModification(date); }
  std::string GetVary() override { return GetEnteteReponse(EnteteReponseVary); }
  void SetVary(const std::string& valeur) override { SetEnteteReponse(EnteteReponseVary, valeur); }
  std::string GetETag() override { return GetEnteteReponse(EnteteReponseETag); }
  void SetETag(const std::string& valeur) override { SetEnteteReponse(EnteteReponseETag, valeur); }
  std::string GetLocation() override { return GetEnteteReponse(EnteteReponseLocation); }
  void SetLocation(const std::string& valeur) override { SetEnteteReponse(EnteteReponseLocation, valeur); }
  TStream* GetFluxContenu() override { return FFluxContenu.get(); }
  void SetFluxContenu(std::unique_ptr<TStream> flux) override { FFluxContenu = std::move(flux); }
  std::string GetTexteReponse() override { return FTexteDansCorps ? GetCorpsReponse() : FTexteReponse; }
  // The same without a copy.
  const std::string& TexteReponse() const { return FTexteDansCorps ? GetCorpsReponse() : FTexteReponse; }
  void SetTexteReponse(std::string texte) override {
    FTexteReponse = std::move(texte);
    FTexteDansCorps = false;
  }
  // Moves the text answer into the body sent; GetTexteReponse still reads it there until the answer is prepared.
  void PlacerTexteDansCorps(std::string_view typeContenu) {
    SetContenu(std::move(FTexteReponse), typeContenu);
    FTexteReponse.clear();
    FTexteDansCorps = true;
  }
  std::string GetConnection() override { return GetEnteteReponse(EnteteConnection); }
  void SetConnection(const std::string& valeur) override { SetEnteteReponse(EnteteConnection, valeur); }
  std::string GetProxyConnection() override {
    return GetAutreEnteteReponse(TypeAutreEnteteReponseHttp::erhProxyConnection);
  }
  void SetProxyConnection(const std::string& valeur) override {
    SetAutreEnteteReponse(TypeAutreEnteteReponseHttp::erhProxyConnection, valeur);
  }
  std::string GetContentDisposition() override {
    return GetAutreEnteteReponse(TypeAutreEnteteReponseHttp::erhContentDisposition);
  }
  void SetContentDisposition(const std::string& valeur) override {
    SetAutreEnteteReponse(TypeAutreEnteteReponseHttp::erhContentDisposition, valeur);
  }
  void RepondreNonModifie() override { PageStandard(304); }
  void RepondreNonAutorise(const std::string& wwwAuthenticate) override;
  void RepondreInterdit() override { PageStandard(403); }
  void RepondreNonTrouve() override { PageStandard(404); }
  void RepondreNonAcceptable() override { PageStandard(406); }
  void RedirigerDefinitivement(const std::string& url) override;
  void RedirigerTemporairement(const std::string& url) override;
  void SetStatutEtRaison(int32_t statut, const std::string& raison) override {
    TEchangeServeurHttp::SetStatutEtRaison(static_cast<uint16_t>(statut), raison);
  }
  void InterdireCache() override;
  void InterdireCacheEtStockage() override;
  void AutoriserCache() override;
  void AutoriserCacheJusquA(TDateTime date) override;
  TObjet* GetObjetAttache(TClasse classe) override;
  void AttacherObjet(TClasse classe, TObjet* objet, bool possede) override;
  void DetacherObjet(TClasse classe, TObjet* objet) override;

  // The date of If-Modified-Since; false when the header is absent or not a date.
  bool GetDateSiModifieDepuis(TDateTime& date);

 private:
  void PageStandard(uint16_t code);
  void EcrireTypeContenu();
  // True for a multipart POST, with its boundary (unquoted; empty when the Content-Type names none).
  bool EstMultiPartie(std::string& frontiere);

  struct TObjetsAttaches;

  std::unique_ptr<TSuiviConnexionHttp> FSuivi;
  std::string FTexteReponse;
  bool FTexteDansCorps = false;
  std::unique_ptr<TStream> FFluxContenu;
  std::string FUrl;
  bool FUrlForcee = false;
  std::string FTypeContenu;
  std::string FCharset;
  TypeAdresseIP FAdresseLocale;
  TypeAdresseIP FAdresseDistante;
  TypeUrlDecomposee FUrlDecomposee;
  uint32_t FNumero;
  std::unique_ptr<TObjetsAttaches> FObjetsAttaches;
  std::string FRacineServeur;
};

}  // namespace korvo
