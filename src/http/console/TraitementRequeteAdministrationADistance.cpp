#include "http/console/TraitementRequeteAdministrationADistance.h"

#include "Librairies/LibrairiesKorvo/Cryptographie/Cryptographie.h"
#include "Librairies/LibrairiesKorvo/OptionsLibrairies.h"
#include "http/GenerationPageHtml.h"
#include "http/I_ConnexionHttp.h"
#include "http/console/AuthentificationConsole.h"

namespace korvo {

namespace {

std::string AvecNonce(const std::string& aScripts, const std::string& aNonce) {
  std::string resultat;
  size_t debut = 0;
  for (size_t p = aScripts.find("<script"); p != std::string::npos; p = aScripts.find("<script", p + 7)) {
    resultat.append(aScripts, debut, p + 7 - debut);
    resultat += " nonce=\"" + aNonce + "\"";
    debut = p + 7;
  }
  resultat.append(aScripts, debut);
  return resultat;
}

std::string Base64(const uint8_t* aOctets, size_t aTaille) {
  static constexpr char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
  std::string r;
  for (size_t i = 0; i < aTaille; i += 3) {
    const uint32_t n = (uint32_t{aOctets[i]} << 16) | (i + 1 < aTaille ? uint32_t{aOctets[i + 1]} << 8 : 0) |
                       (i + 2 < aTaille ? uint32_t{aOctets[i + 2]} : 0);
    r += kAlphabet[(n >> 18) & 63];
    r += kAlphabet[(n >> 12) & 63];
    r += i + 1 < aTaille ? kAlphabet[(n >> 6) & 63] : '=';
    r += i + 2 < aTaille ? kAlphabet[n & 63] : '=';
  }
  return r;
}

}  // namespace

TTraitementRequeteAdministrationADistance::TTraitementRequeteAdministrationADistance(
    const std::string& ATitre, uint32_t aGenreEspace, TDeclarationFichiersHttp* ADeclarationFichiers,
    TGestionnaireTraductionHttp* AGestionnaireTraductions)
    : FTitre(ATitre),
      FGenreEspace(aGenreEspace),
      FDeclarationFichiers(ADeclarationFichiers),
      FGestionnaireTraductions(AGestionnaireTraductions) {}

std::string TTraitementRequeteAdministrationADistance::ComposerPage(const std::string& aProfil,
                                                                    const std::string& aJetonCsrf,
                                                                    const std::string& aNonce) {
  std::string page = TGenerationPageHtml::GetDoctype(TypeDoctypeHttp::XHTML_10_Transitionnal);
  const auto ligne = [&page](std::string_view texte) {
    page += texte;
    page += "\r\n";
  };
  ligne("<html xmlns=\"http://www.w3.org/1999/xhtml\" lang=\"fr\">");
  ligne(" <head>");
  ligne(" <title>" + FTitre + "</title>");
  ligne("<meta http-equiv=\"X-UA-Compatible\" content=\"IE=edge\" />");
  ligne("<meta http-equiv=\"Content-Type\" content=\"text/html; charset=UTF-8\">");
  std::string scripts = FDeclarationFichiers->ComposeCssEtScriptDEspace(FGenreEspace, 0);
  const auto espace = static_cast<uint8_t>(FGenreEspace);
  scripts += TGenerationPageHtml::GetDeclarationFichierJs(static_cast<int32_t>(FGenreEspace),
                                                          FGestionnaireTraductions->GetCRC32(espace), "traductions.js");
  page += aNonce.empty() ? scripts : AvecNonce(scripts, aNonce);
  TypeParametresStartHtml parametres;
  parametres.Clear();
  const bool debug = OptionsLibrairies().debug;
  if (debug) parametres.Add("modeOptimise", true, "OptionsLib.debug");
  // The parameter's own quoting escapes the profile for the script string and then for the attribute.
  if (!aProfil.empty()) parametres.Add("profilConnexion", aProfil, "aProfilConnexion");
  if (!aJetonCsrf.empty()) parametres.Add("jetonCsrf", aJetonCsrf, "jeton anti-falsification de la session");
  if (debug) page += parametres.GetCommentaireParametres();
  ligne(" </head>");
  ligne(" <body scroll=\"no\" style=\"overflow:hidden\" onload=\"new Main().start(" + parametres.GetParametres() +
        ");\">");
  ligne(
      "   <div id=\"bloquer\" class=\"BloquerInterface NePasImprimer\" style=\"display:none;\"><table "
      "class=\"Table\" border=\"0\" cellspacing=\"0\" cellpadding=\"0\"><tr><td></td></tr></table></div>");
  ligne("   <div id=\"div\" style=\"height : 100%;\"></div>");
  ligne(" </body>");
  ligne("</html>");
  return page;
}

void TTraitementRequeteAdministrationADistance::ComposerReponse(IConnexionHttp* aConnexion) {
  std::string jeton;
  if (FAuthentification)
    if (const TSessionConsole* session = FAuthentification->Session(aConnexion))
      jeton = TAuthentificationConsole::JetonMasque(*session);
  const std::string nonce = TexteAleatoire(16);
  const std::string page = ComposerPage(aConnexion->GetParametre("profil"), jeton, nonce);
  AjouterEntetesSecurite(aConnexion, nonce, SourceGestionnaireChargement(page));
  aConnexion->SetTexteReponse(page);
}

std::string TTraitementRequeteAdministrationADistance::SourceGestionnaireChargement(const std::string& aPage) {
  static constexpr std::string_view kDebut = "onload=\"";
  const size_t debut = aPage.find(kDebut);
  if (debut == std::string::npos) return {};
  const size_t fin = aPage.find('"', debut + kDebut.size());
  // The attribute's entities decoded: the policy hashes the script the browser runs.
  std::string script;
  const std::string_view valeur(aPage.data() + debut + kDebut.size(), fin - debut - kDebut.size());
  for (size_t i = 0; i < valeur.size();) {
    bool remplace = false;
    for (const auto& [entite, c] : {std::pair<std::string_view, char>{"&amp;", '&'},
                                    {"&#34;", '"'},
                                    {"&quot;", '"'},
                                    {"&lt;", '<'},
                                    {"&gt;", '>'},
                                    {"&#39;", '\''}}) {
      if (valeur.substr(i, entite.size()) == entite) {
        script += c;
        i += entite.size();
        remplace = true;
        break;
      }
    }
    if (!remplace) script += valeur[i++];
  }
  const TypeEmpreinteSha256 empreinte = CalculerEmpreinteSha256(script.data(), script.size());
  return "'sha256-" + Base64(empreinte.data(), empreinte.size()) + "'";
}

}  // namespace korvo
