// Third-party headers that nearly every source file needs. Nothing of our own belongs here.

#include <algorithm>
#include <array>
#include <chrono>
#include <concepts>
#include <coroutine>
#include <cstdint>
#include <deque>
#include <functional>
#include <list>
#include <map>
#include <memory>
#include <optional>
#include <random>
#include <set>
#include <span>
#include <stdexcept>
#include <typeindex>
#include <unordered_map>
#include <variant>
#include <vector>

#include <QColor>
#include <QDateTime>
#include <QFile>
#include <QHash>
#include <QImage>
#include <QPointer>
#include <QQmlEngine>
#include <QQuickItem>
#include <QString>
#include <QUrl>

#include <boost/describe.hpp>
#include <boost/mp11.hpp>
