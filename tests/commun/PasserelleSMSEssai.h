// A double of the SMS gateway over TLS on 127.0.0.1 (its certificate for "localhost", made once): unscrambles each
// request body, keeps the document and its path, answers the scrambled document the test makes from the request's
// index and document (a text that begins with "brut:" is sent as it is, without that prefix).
#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "CertificatDeTest.h"
#include "CommunProduits/SMTP/CryptageSMS.h"
#include "ServeurHttpDeTest.h"

namespace korvo::tests {

inline const TCertificatDeTest& CertificatPasserelleSMS() {
  static const TCertificatDeTest c = CreerCertificatDeTest("localhost", true, "");
  return c;
}

class TPasserelleSMSEssai {
 public:
  using TRepondre = std::function<std::string(size_t index, const std::string& document)>;
  explicit TPasserelleSMSEssai(TRepondre repondre, std::chrono::milliseconds delai = {})
      : FRepondre(std::move(repondre)),
        FTls{CertificatPasserelleSMS().PemCertificat, CertificatPasserelleSMS().PemCle, ""},
        FServeur([this, delai](const std::string& r) { return Servir(r, delai); }, &FTls) {}
  uint16_t Port() const { return FServeur.Port(); }
  std::vector<std::string> Documents() {
    std::lock_guard v(FVerrou);
    return FDocuments;
  }
  std::vector<std::string> Chemins() {
    std::lock_guard v(FVerrou);
    return FChemins;
  }

 private:
  static std::vector<uint8_t> Octets(std::string_view s) { return {s.begin(), s.end()}; }
  static std::string Texte(const std::vector<uint8_t>& o) { return {o.begin(), o.end()}; }

  std::string Servir(const std::string& requete, std::chrono::milliseconds delai) {
    const size_t fin = requete.find("\r\n\r\n");
    std::vector<uint8_t> corps = Octets(requete.substr(fin + 4));
    DecrypterFlux(corps);
    size_t index = 0;
    {
      std::lock_guard v(FVerrou);
      index = FDocuments.size();
      FDocuments.push_back(Texte(corps));
      FChemins.push_back(requete.substr(5, requete.find(' ', 5) - 5));
    }
    std::this_thread::sleep_for(delai);
    std::string reponse = FRepondre(index, Texte(corps));
    std::vector<uint8_t> crypte = Octets(reponse);
    if (!reponse.starts_with("brut:"))
      CrypterFlux(crypte);
    else
      crypte.erase(crypte.begin(), crypte.begin() + 5);
    return TServeurHttpDeTest::Reponse("200 OK", Texte(crypte), "text/xml");
  }

  TRepondre FRepondre;
  TTlsDeTest FTls;
  std::mutex FVerrou;
  std::vector<std::string> FDocuments, FChemins;
  TServeurHttpDeTest FServeur;
};

}  // namespace korvo::tests
