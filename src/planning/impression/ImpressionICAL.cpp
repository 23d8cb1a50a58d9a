#include "planning/impression/ImpressionICAL.h"

#include <fcntl.h>
#include <libical/ical.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <memory>

#include "planning/impression/ImpressionUtil.h"

namespace korvo {

namespace {

struct TLibererComposant {
  void operator()(icalcomponent* AComposant) const { icalcomponent_free(AComposant); }
};

icalproperty* AvecLangue(icalproperty* APropriete) {
  icalproperty_add_parameter(APropriete,
                             icalparameter_new_language(LireChaine(ChainesImpression_RS_LangueExportIcal).c_str()));
  return APropriete;
}

// A TEXT value's escapes (the library writes an x-value as it is).
std::string EchapperTexte(const std::string& ATexte) {
  std::string r;
  for (char c : ATexte) {
    switch (c) {
      case '\\':
        r += "\\\\";
        break;
      case ';':
        r += "\\;";
        break;
      case ',':
        r += "\\,";
        break;
      case '\n':
        r += "\\n";
        break;
      case '\r':
        break;
      default:
        r += c;
    }
  }
  return r;
}

// A non-standard property; ATexte: its value is TEXT (escaped here, without a VALUE parameter), else written as it
// is.
icalproperty* ProprieteX(const char* ANom, const std::string& AValeur, bool ATexte) {
  icalproperty* p = icalproperty_new(ICAL_X_PROPERTY);
  icalproperty_set_x_name(p, ANom);
  icalproperty_set_value(p, icalvalue_new_x((ATexte ? EchapperTexte(AValeur) : AValeur).c_str()));
  return p;
}

icaltimetype Temps(const std::string& ATexte, bool AJourEntier) {
  icaltimetype t = icaltime_from_string(ATexte.c_str());
  if (AJourEntier) t.is_date = 1;
  if (!ATexte.empty() && ATexte.back() == 'Z') t.zone = icaltimezone_get_utc_timezone();
  return t;
}

[[noreturn]] void LeverSysteme(const std::string& AQuoi, const std::string& AChemin) {
  throw EExceptionImpression(AQuoi + " \"" + AChemin + "\" : " + std::strerror(errno));
}

}  // namespace

std::string TexteCalendrierICal(const TypeCalendrierICal& ACalendrier) {
  std::unique_ptr<icalcomponent, TLibererComposant> calendrier(icalcomponent_new_vcalendar());
  icalcomponent* c = calendrier.get();
  icalcomponent_add_property(c, icalproperty_new_version("2.0"));
  icalcomponent_add_property(c, icalproperty_new_prodid("-//Korvo//Zekora//FR"));
  icalcomponent_add_property(c, icalproperty_new_method(ICAL_METHOD_PUBLISH));
  icalcomponent_add_property(c, ProprieteX("X-CALSTART", ACalendrier.Debut, false));
  icalcomponent_add_property(c, ProprieteX("X-CALEND", ACalendrier.Fin, false));
  icalcomponent_add_property(c, AvecLangue(ProprieteX("X-WR-CALNAME", ACalendrier.Nom, true)));
  icalcomponent_add_property(c, AvecLangue(ProprieteX("X-WR-CALDESC", ACalendrier.Description, true)));
  for (const TypeEvenementICal& e : ACalendrier.Evenements) {
    icalcomponent* v = icalcomponent_new_vevent();
    icalcomponent_add_property(v, icalproperty_new_categories("ZEKORA"));
    icalcomponent_add_property(v, icalproperty_new_dtstamp(Temps(e.Horodatage, false)));
    if (!e.Modification.empty())
      icalcomponent_add_property(v, icalproperty_new_lastmodified(Temps(e.Modification, false)));
    icalcomponent_add_property(v, icalproperty_new_uid(e.UID.c_str()));
    icalcomponent_add_property(v, icalproperty_new_dtstart(Temps(e.Debut, e.JourEntier)));
    icalcomponent_add_property(v, icalproperty_new_dtend(Temps(e.Fin, e.JourEntier)));
    if (!e.Resume.empty()) icalcomponent_add_property(v, AvecLangue(icalproperty_new_summary(e.Resume.c_str())));
    if (!e.Lieu.empty()) icalcomponent_add_property(v, AvecLangue(icalproperty_new_location(e.Lieu.c_str())));
    if (!e.Description.empty())
      icalcomponent_add_property(v, AvecLangue(icalproperty_new_description(e.Description.c_str())));
    icalcomponent_add_component(c, v);
  }
  char* texte = icalcomponent_as_ical_string_r(c);
  std::string resultat(texte != nullptr ? texte : "");
  icalmemory_free_buffer(texte);
  return resultat;
}

void EcrireFichierICal(const std::string& ACible, const std::string& ATexte,
                       const std::function<void(const std::string&)>& AApresEcriture) {
  const std::filesystem::path cible(ACible);
  std::string modele = (cible.parent_path() / ("." + cible.filename().string() + ".XXXXXX")).string();
  int fd = mkstemp(modele.data());
  if (fd < 0) LeverSysteme("Création impossible du fichier temporaire de", ACible);
  const std::string temporaire = modele;
  try {
    const char* p = ATexte.data();
    size_t reste = ATexte.size();
    while (reste > 0) {
      const ssize_t n = ::write(fd, p, reste);
      if (n < 0) {
        if (errno == EINTR) continue;
        LeverSysteme("Écriture impossible de", temporaire);
      }
      p += n;
      reste -= static_cast<size_t>(n);
    }
    if (::fchmod(fd, 0644) != 0) LeverSysteme("Droits impossibles à donner à", temporaire);
    if (::fsync(fd) != 0) LeverSysteme("Écriture impossible de", temporaire);
    if (AApresEcriture) AApresEcriture(ACible);
    const int fermeture = ::close(fd);
    fd = -1;
    if (fermeture != 0) LeverSysteme("Écriture impossible de", temporaire);
  } catch (...) {
    if (fd >= 0) ::close(fd);
    ::unlink(temporaire.c_str());
    throw;
  }
  if (std::rename(temporaire.c_str(), ACible.c_str()) != 0) {
    const int erreur = errno;
    ::unlink(temporaire.c_str());
    errno = erreur;
    LeverSysteme("Remplacement impossible de", ACible);
  }
}

}  // namespace korvo
