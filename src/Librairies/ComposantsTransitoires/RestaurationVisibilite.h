// IRestaurationVisibilite: the token a widget hidden for a rebuild hands out; releasing its last reference shows the
// widget again when it was visible when the token was made (and still exists). Main thread only.
#pragma once

#include <QtCore/QPointer>
#include <QtWidgets/QWidget>

#include "Librairies/LibrairiesKorvo/ObjetInterfacable.h"

namespace korvo {

class IRestaurationVisibilite : public virtual IInterface {
  KORVO_INTERFACE(IRestaurationVisibilite, "{8D065F9A-049C-43F8-AF2C-38ADE78F2CB9}")
 protected:
  ~IRestaurationVisibilite() = default;
};

class TRestaurationVisibilite : public TObjetInterfacable, public virtual IRestaurationVisibilite {
  KORVO_INTERFACES(TObjetInterfacable, IRestaurationVisibilite)
 public:
  // Freed with its last reference.
  explicit TRestaurationVisibilite(QWidget* AControle);
  ~TRestaurationVisibilite() override;

 private:
  QPointer<QWidget> FControle;
  bool FVisible;
};

}  // namespace korvo
