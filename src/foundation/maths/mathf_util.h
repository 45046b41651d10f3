#pragma once

#include "platform/scene/maths/vector.h"

/// Small geometry and easing functions, safe on any thread. Angles are degrees. The vector form of an easing function
/// works component by component.
namespace Tarn::Maths::MathfUtil {

using Engine::Vector2;
using Engine::Vector3;

Vector2 Abs(Vector2 vector2);
using Engine::Abs;

float SqrDistance(Vector2 from, Vector2 to);
float SqrDistance(Vector3 from, Vector3 to);

/// In 2D the distance to the segment between the two points; in 3D to the endless line through them.
float DistancePoint2Line(Vector2 vector, Vector2 linePoint1, Vector2 linePoint2);
float DistancePoint2Line(Vector3 vector, Vector3 linePoint1, Vector3 linePoint2);

/// From 0 to 180; 90 when either has no direction. Call it qualified, to tell it from Engine::Angle.
float Angle(Vector3 vector1, Vector3 vector2);

/// Where the lines ab and cd cross. Gives 1 when that is on both segments, ends included, and -1 when it is not.
/// Gives 0 and leaves `intersection` alone for parallel lines, and for a segment that is a point, which is also logged
/// as an error. The 3D form works on x and z.
int GetIntersection(Vector2 a, Vector2 b, Vector2 c, Vector2 d, Vector2& intersection);
int GetIntersection(Vector3 a, Vector3 b, Vector3 c, Vector3 d, Vector2& intersection);

/// Turns `orgin` about `center`, clockwise for a positive angle.
Vector2 Rotate(Vector2 orgin, Vector2 center, float angle);

/// Whether `vector` lies between the line ab and its parallel through `c`, or on either.
bool IsInIntercept(Vector2 vector, Vector2 a, Vector2 b, Vector2 c);

/// The edges count as inside.
bool IsInTriangle(Vector2 vector, Vector2 a, Vector2 b, Vector2 c);

/// The point nearest to `point` on the endless line, and on the segment. A line of no length gives `lineStart`.
Vector3 NearestPoint(Vector3 lineStart, Vector3 lineEnd, Vector3 point);
Vector3 NearestPointStrict(Vector3 lineStart, Vector3 lineEnd, Vector3 point);

/// Whether the two are less than `range` apart.
bool Approx(float val, float about, float range);
bool Approx(Vector3 val, Vector3 about, float range);

/// Turns each angle toward its target, the short way round, by at most `delta`.
Vector2 MoveTowardsAngle(Vector2 from, Vector2 to, float delta);
Vector3 MoveTowardsAngle(Vector3 from, Vector3 to, float delta);

/// Eases in and out. Here and in Sinerp and Coserp it is the eased fraction that is clamped to [0, 1], not `delta`.
float Hermite(float start, float end, float delta);
Vector2 Hermite(Vector2 start, Vector2 end, float delta);
Vector3 Hermite(Vector3 start, Vector3 end, float delta);

/// Eases out.
float Sinerp(float start, float end, float delta);
Vector2 Sinerp(Vector2 start, Vector2 end, float delta);
Vector3 Sinerp(Vector3 start, Vector3 end, float delta);

/// Eases in.
float Coserp(float start, float end, float delta);
Vector2 Coserp(Vector2 start, Vector2 end, float delta);
Vector3 Coserp(Vector3 start, Vector3 end, float delta);

/// Overshoots `end` and wobbles to rest on it. `delta` is clamped to [0, 1].
float Berp(float start, float end, float delta);
Vector2 Berp(Vector2 start, Vector2 end, float delta);
Vector3 Berp(Vector3 start, Vector3 end, float delta);

/// Rises smoothly from 0 at `min` to 1 at `max`; not-a-number when those are equal.
float SmoothStep(float x, float min, float max);
Vector2 SmoothStep(Vector2 vec, float min, float max);
Vector3 SmoothStep(Vector3 vec, float min, float max);

/// The height of a ball whose bounces die down as `x` goes from 0 to 1.
float Bounce(float x);
Vector2 Bounce(Vector2 vec);
Vector3 Bounce(Vector3 vec);

/// Between two angles the short way round. Neither `delta` nor the result is brought into range.
float Clerp(float start, float end, float delta);
Vector3 Clerp(Vector3 start, Vector3 end, float delta);

}  // namespace Tarn::Maths::MathfUtil
